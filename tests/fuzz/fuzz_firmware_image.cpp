// The firmware file checks, and for a file that passes them the whole firmware job against the
// simulated radio. The first input byte picks the radio's block size; the rest is the file.
#include <cstdint>
#include <vector>

#include "radio/FirmwareImage.h"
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
  static const uint16_t kBlockSizes[8] = {1024, 512, 2048, 0, 1000, 4096, 16384, 1};
  uint16_t block_size = size > 0 ? kBlockSizes[data[0] & 7] : 1024;
  const uint8_t* file = size > 0 ? data + 1 : data;
  size_t length = size > 0 ? size - 1 : 0;
  // A copy of exactly the file's length, so that any read beyond it is caught.
  std::vector<uint8_t> bytes(file, file + length);

  FirmwareCheck check = CheckFirmwareImage(bytes.data(), bytes.size(), block_size);
  if (!check.ok) return 0;

  StillClock clock;
  SimulatedBus bus(0);
  auto radio = bus.Add(std::make_shared<SimulatedRadio>(SimulatedRadio::Mode::FirmwareUpdate, 0x100000,
                                                        block_size == 0 ? 1024 : block_size));
  if (block_size == 0) radio->faults().zero_transfer_size = true;
  NoHost host;
  NoPrompts prompts;
  NoBeeper beeper;
  RadioSession session(bus, clock, host, prompts, beeper);
  session.ScanUsbDevices();
  session.selected_device = 0;
  session.WriteFirmwareJob(bytes);
  return 0;
}
