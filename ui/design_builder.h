#pragma once
// Builds a window's controls from its design table.
#include <QRect>

#include "design/design.h"

class QWidget;

namespace numbrio {

inline QRect toQRect(const DesignRect& r) { return QRect(r.x, r.y, r.width, r.height); }

// A new control of the row's kind in `parent`, built from the row.
QWidget* buildControl(const ControlDesign& design, QWidget* parent);

// Gives a control made elsewhere (a subclass of the row's kind) its design.
void applyDesign(QWidget& control, const ControlDesign& design);

}  // namespace numbrio
