/*
 * Maps a toolkit key event to the engine's key code and shift bits. Both Enter keys become
 * kEnterKey, digits and letters keep their codes, and any other key gets code 0.
 */
#include "ui/key_codes.h"

#include <QKeyEvent>

#include "engine/navigation.h"

namespace numbrio {

EngineKey engineKey(const QKeyEvent& event) {
    EngineKey key;
    const int qtKey = event.key();
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        key.code = kEnterKey;
    } else if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) ||
               (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        key.code = qtKey;  // digits and letters have the same codes in both
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // The modifier bits add up, so Ctrl+Shift gives kShiftBit | kCtrlBit.
    if (modifiers & Qt::ShiftModifier) key.shift |= kShiftBit;
    if (modifiers & Qt::ControlModifier) key.shift |= kCtrlBit;
    if (modifiers & Qt::AltModifier) key.shift |= kAltBit;
    return key;
}

}  // namespace numbrio
