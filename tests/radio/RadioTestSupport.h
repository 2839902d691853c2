// A radio session over a simulated radio, with every person-facing service recorded.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "harness/TestSupport.h"
#include "radio/RadioSession.h"
#include "radio/SimulatedRadio.h"

namespace varnholt::test {

class RecordingHost final : public RadioJobHost {
 public:
  std::vector<std::string> lines;
  std::vector<int> progress;
  std::vector<int> read_slots;
  std::string dump_file;
  int dump_questions = 0;
  void Log(const std::string& line) override { lines.push_back(line); }
  void Progress(int position) override { progress.push_back(position); }
  void CodeplugRead(int slot) override { read_slots.push_back(slot); }
  std::string ChooseFlashDumpFile() override {
    ++dump_questions;
    return dump_file;
  }
  bool HasLine(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  // Index of the first line equal to `line` at or after `from`, or -1.
  int Find(const std::string& line, size_t from = 0) const {
    for (size_t i = from; i < lines.size(); ++i)
      if (lines[i] == line) return static_cast<int>(i);
    return -1;
  }
};

struct RadioRig {
  explicit RadioRig(SimulatedRadio::Mode mode = SimulatedRadio::Mode::Normal, uint32_t flash = 0x1000000,
                    uint16_t transfer_size = 1024)
      : radio(bus.Add(std::make_shared<SimulatedRadio>(mode, flash, transfer_size))) {
    radio->SetClock(&clock);  // the SPI flash chip's busy time runs on the test's clock
    Select();
  }
  void Select() {
    session.ScanUsbDevices();
    session.selected_device = session.usb_devices.empty() ? -1 : 0;
  }
  // The requests without status polls, from the last OPEN on.
  std::vector<std::string> CommandsSinceOpen() const {
    auto all = radio->Commands();
    auto it = std::find(all.rbegin(), all.rend(), "OPEN");
    return it == all.rend() ? all : std::vector<std::string>(it.base() - 1, all.end());
  }
  int Count(const std::string& text) const {
    auto all = radio->Transcript();
    return static_cast<int>(std::count(all.begin(), all.end(), text));
  }
  bool Sent(const std::string& text) const { return Count(text) > 0; }

  FakeClock clock;
  SimulatedBus bus{5000};
  std::shared_ptr<SimulatedRadio> radio;
  RecordingHost host;
  ScriptedPrompter prompter;
  CountingBeeper beeper;
  RadioSession session{bus, clock, host, prompter, beeper};
};

// What OpenRadio sends, status polls left out.
// What Erase User Database logs after erasing the area of a 16 MiB chip.
inline constexpr const char* kUserAreaErasedLine =
    "User database area erased: 240 sectors, 15728640 bytes from 00100000 to 00FFFFFF; the chip's first 1 MiB was "
    "not touched ";

inline std::vector<std::string> OpenRadioCommands(bool normal_mode) {
  std::vector<std::string> c = {"OPEN",
                                "GET_DESCRIPTOR device",
                                "GET_DESCRIPTOR config 0",
                                "SET_CONFIGURATION 1",
                                "SET_INTERFACE 0 1",
                                "DNLOAD 0 [21 00 00 00 00]",
                                "UPLOAD 2 5",
                                "SET_CONFIGURATION 1",
                                "SET_INTERFACE 0 0",
                                "SET_CONFIGURATION 1",
                                "SET_INTERFACE 0 0",
                                "GET_DESCRIPTOR string 0"};
  for (int i = 1; i <= 6; ++i) c.push_back("GET_DESCRIPTOR string " + std::to_string(i));
  c.push_back("GET_DESCRIPTOR string 7 -> request refused");
  if (normal_mode) {
    c.push_back("DNLOAD 1 [05]");
    c.push_back("UPLOAD 1 4");
  }
  return c;
}

// Programming mode and the five queries.
inline std::vector<std::string> ProgrammingModeCommands() {
  // Every answer is asked for with room for 32 bytes and taken at any length.
  return {"SET_CONFIGURATION 1", "SET_INTERFACE 0 1", "DNLOAD 0 [91 01]", "DNLOAD 0 [A2 01]", "UPLOAD 0 32",
          "DNLOAD 0 [A2 02]",    "UPLOAD 0 32",       "DNLOAD 0 [A2 03]", "UPLOAD 0 32",      "DNLOAD 0 [A2 04]",
          "UPLOAD 0 32",         "DNLOAD 0 [A2 07]",  "UPLOAD 0 32"};
}

// RebootRadio and the close after it.
inline std::vector<std::string> RebootCommands() {
  return {"SET_CONFIGURATION 1", "SET_INTERFACE 0 0", "DNLOAD 0 [91 05]", "ABORT", "CLOSE", "RESTART"};
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

// The bytes of a real codeplug's radio memory.
inline std::vector<uint8_t> RadioMemoryOf(const std::vector<uint8_t>& image) {
  return std::vector<uint8_t>(image.begin() + 0x225, image.begin() + 0x225 + 0x40000);
}

inline std::vector<std::string> MdClassCodeplugs() {
  return {"echicken_default1.rdt", "yeyus_04_Oct_2017.rdt", "yeyus_usa_codeplug.rdt"};
}

// A valid firmware file around a body.
inline std::vector<uint8_t> MakeFirmwareFile(const std::vector<uint8_t>& body, uint32_t model = 1,
                                             uint32_t base = 0x0800C000) {
  std::vector<uint8_t> f(256, 0xFF);
  const char magic[] = "OutSecurityBin";
  std::copy(magic, magic + 14, f.begin());
  f[14] = f[15] = 0;
  const char jst[] = "JST51";
  std::copy(jst, jst + 5, f.begin() + 16);
  f[21] = f[22] = 0;
  const uint8_t foo[16] = {0x30, 0x02, 0x00, 0x30, 0x00, 0x40, 0x00, 0x47, 0, 0, 0, 0, 0, 0, 0, 0};
  std::copy(foo, foo + 16, f.begin() + 32);
  for (int i = 48; i < 81; ++i) f[i] = 0x00;
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  put(124, model);
  put(128, base);
  put(132, static_cast<uint32_t>(body.size()));
  f.insert(f.end(), body.begin(), body.end());
  std::vector<uint8_t> footer(256, 0xFF);
  const char end[] = "OutputBinDataEnd";
  std::copy(end, end + 16, footer.begin() + 240);
  f.insert(f.end(), footer.begin(), footer.end());
  return f;
}

// A body with data, with some whole 1024-byte blocks left erased.
inline std::vector<uint8_t> MakeFirmwareBody(size_t length) {
  std::vector<uint8_t> body(length);
  for (size_t i = 0; i < length; ++i) body[i] = static_cast<uint8_t>((i * 7 + i / 1024) & 0xFF);
  for (size_t i = 3 * 1024; i < 5 * 1024 && i < length; ++i) body[i] = 0xFF;
  return body;
}

}  // namespace varnholt::test
