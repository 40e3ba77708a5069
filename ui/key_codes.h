#pragma once
// The engine knows keys by its own codes (13 for Enter) and shift states by
// its own bits; the toolkit's codes stop here.
#include <cstdint>

class QKeyEvent;

namespace numbrio {

struct EngineKey {
    std::int32_t code = 0;   // 0: a key the engine has no code for
    std::int32_t shift = 0;  // kShiftBit | kCtrlBit | kAltBit
};

EngineKey engineKey(const QKeyEvent& event);

}  // namespace numbrio
