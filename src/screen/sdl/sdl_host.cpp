// Interim until the SDL2 window lands: a host whose graphics never open.
#include "screen/sdl/sdl_host.h"

namespace {

class SdlHost : public Host {
 public:
  bool OpenGraphics(std::string& reason) override {
    reason = "no window yet";
    return false;
  }
  void CloseGraphics() override {}
  std::uint8_t ReadKey() override { return 13; }
  bool KeyPressed() override { return false; }
  void Delay(unsigned) override {}
  void Sound(unsigned) override {}
  void NoSound() override {}
  std::uint32_t TimeOfDaySeed() override { return 0; }
};

}  // namespace

std::unique_ptr<Host> MakeSdlHost() {
  return std::make_unique<SdlHost>();
}
