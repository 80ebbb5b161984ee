// The DirectInput 8 object stand-in: starts SDL's joystick and game-controller support (SDL's
// controller database plus SDL_GAMECONTROLLERCONFIG), lists the attached pads and creates the
// keyboard and pad devices.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/input/InputDevice.h"
#include "platform/input/InputTypes.h"

namespace plat::input {

class DirectInput {
  public:
    // Creates and initialises the object for the given interface version (0x0800). Also loads the
    // scripted keyboard input named by NURIHA_INPUT. SDL without joystick support leaves an object
    // that lists no pad.
    static int32_t Create(uint32_t version, DirectInput** out);
    // Destroys the object; its devices must be released first.
    void Release();

    int32_t CreateKeyboard(Device** out);
    // The attached game controllers, in a stable order, until the callback returns false.
    int32_t EnumGameControllers(const std::function<bool(const DeviceInstance&)>& callback);
    int32_t CreateDevice(const DeviceInstance& instance, Device** out);

    // The number of joypad slots the system supports (the multimedia joystick count).
    static uint32_t JoypadSlots() { return 16; }

  private:
    DirectInput() = default;
    ~DirectInput() = default;

    uint32_t sdlSubsystems_ = 0;
};

}  // namespace plat::input
