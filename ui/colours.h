/*
 * Converts an engine Rgb colour into a fully opaque QColor.
 */
#pragma once
#include <QColor>

#include "engine/colours.h"

namespace numbrio {

inline QColor toQColor(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

}  // namespace numbrio
