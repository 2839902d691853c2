// Opening and examining a radio whose descriptors come from the input: the device descriptor,
// the configuration's descriptor set and string descriptors 1 to 7, each preceded by a length
// byte, then three bytes of SPI flash ID. Whatever a device sends, the open must neither read past
// an answer nor fail to close the device.
#include <cstdint>
#include <string>
#include <vector>

#include "radio/RadioSession.h"
#include "radio/SimulatedRadio.h"

namespace {
class StillClock final : public varnholt::Clock {
 public:
  uint64_t NowMs() override { return now; }
  void SleepMs(uint32_t ms) override { now += ms; }
  uint64_t now = 0;
};
class NoPrompts final : public varnholt::Prompter {
 public:
  bool AskYesNo(const std::string&, varnholt::PromptIcon) override { return false; }
  void Error(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Info(const std::string&) override {}
};
class NoHost final : public varnholt::RadioJobHost {
 public:
  void Log(const std::string&) override {}
  void Progress(int) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace varnholt;
  size_t at = 0;
  // The next chunk; absent when the input has run out.
  auto chunk = [&](std::vector<uint8_t>& out) {
    if (at >= size) return false;
    size_t n = data[at++];
    if (n > size - at) n = size - at;
    out.assign(data + at, data + at + n);
    at += n;
    return true;
  };
  StillClock clock;
  SimulatedBus bus(0);
  // The 1 MiB flash chip: the descriptors do not depend on its size, and the sanitizer maps a
  // 16 MiB flash anew for every input (the fuzzer ran at a few dozen inputs a second).
  auto radio = bus.Add(std::make_shared<SimulatedRadio>(SimulatedRadio::Mode::Normal, 0x100000));
  std::vector<uint8_t> bytes;
  if (chunk(bytes)) radio->faults().device_descriptor = bytes;
  if (chunk(bytes)) radio->faults().config_descriptor = bytes;
  for (int i = 1; i <= 7; ++i)
    if (chunk(bytes)) radio->faults().string_descriptors[i] = bytes;
  if (size - at >= 3) radio->faults().flash_id = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
  NoHost host;
  NoPrompts prompts;
  NoBeeper beeper;
  RadioSession session(bus, clock, host, prompts, beeper);
  session.ScanUsbDevices();
  session.selected_device = 0;
  session.QueryJob();
  if (session.IsDeviceOpen() || radio->is_open()) __builtin_trap();
  return 0;
}
