// UV-class radios (MD-UV380/390, MD-2017, MD-9600, DM-1701) end to end against the simulated
// radio: their two flash ranges, the model they name, and the checks before anything is erased.
#include <gtest/gtest.h>

#include <cstring>

#include "codeplug/BlankTemplates.h"
#include "databases/DmrIdDatabase.h"
#include "radio/RadioMemoryMap.h"
#include "radio/RadioTestSupport.h"
#include "radio/UserDatabaseJob.h"
#include "workspace/CodeplugFile.h"

namespace varnholt::test {
namespace {

using Lines = std::vector<std::string>;

// True for an empty vector as well; 0xFF is what an erased byte reads.
bool Erased(const std::vector<uint8_t>& bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0xFF; });
}

// The radio memory a UV image carries: 0x225-0x40224, then 0x40235-0xD0234.
std::vector<uint8_t> UvMemoryOf(const std::vector<uint8_t>& image) {
  // 0x40000 bytes from the first range and 0x90000 from the second make 0xD0000; the 16 image
  // bytes between the ranges are skipped, and the image must hold at least 0xD0235 bytes.
  std::vector<uint8_t> m(0xD0000);
  std::copy(image.begin() + 0x225, image.begin() + 0x40225, m.begin());
  std::copy(image.begin() + 0x40235, image.begin() + 0xD0235, m.begin() + 0x40000);
  return m;
}

// The data blocks of the UV memory: 2..257 (flash 0), then 1090..1665 (flash 0x110000).
std::vector<int> UvBlockNumbers() {
  std::vector<int> n;
  // 832 blocks of 1 KiB cover the 0xD0000 bytes; block n sits at flash (n - 2) * 1024, so k = 256
  // gives 1090 at 1088 * 1024 = 0x110000 and k = 831 gives 1665.
  for (int k = 0; k < 832; ++k) n.push_back(k < 256 ? k + 2 : k + 834);
  return n;
}

Lines UvWriteCommands() {
  Lines c = OpenRadioCommands(true);
  Append(c, ProgrammingModeCommands());
  // Seventeen 64 KiB sectors: four for the 0x40000 bytes of the first range, thirteen from
  // 0x110000 for the 0x90000 bytes of the second, with room left behind them.
  for (uint32_t sector :
       {0x000000u, 0x010000u, 0x020000u, 0x030000u, 0x110000u, 0x120000u, 0x130000u, 0x140000u, 0x150000u, 0x160000u,
        0x170000u, 0x180000u, 0x190000u, 0x1A0000u, 0x1B0000u, 0x1C0000u, 0x1D0000u}) {
    char buf[40];
    // The sector address goes out in its three low bytes, low byte first, then a zero: 0x110000
    // gives [41 00 00 11 00].
    std::snprintf(buf, sizeof buf, "DNLOAD 0 [41 %02X %02X %02X 00]", sector & 0xFF, (sector >> 8) & 0xFF,
                  (sector >> 16) & 0xFF);
    c.push_back(buf);
  }
  // The pointer is set to 0 before the first block, so the block numbers alone place the data.
  c.push_back("DNLOAD 0 [21 00 00 00 00]");
  for (int n : UvBlockNumbers()) c.push_back("DNLOAD " + std::to_string(n) + " 1024");
  c.push_back("DNLOAD 0 [21 00 00 00 00]");  // the pointer goes back to 0
  // The verify reads it all back.
  c.push_back("DNLOAD 0 [21 00 00 00 00]");
  for (int n : UvBlockNumbers()) c.push_back("UPLOAD " + std::to_string(n) + " 1024");
  Append(c, RebootCommands());
  return c;
}

// The same pointer command and block numbers as the write's verify, with no erase before them.
Lines UvReadCommands() {
  Lines c = OpenRadioCommands(true);
  Append(c, ProgrammingModeCommands());
  c.push_back("DNLOAD 0 [21 00 00 00 00]");
  for (int n : UvBlockNumbers()) c.push_back("UPLOAD " + std::to_string(n) + " 1024");
  Append(c, RebootCommands());
  return c;
}

struct UvRig : RadioRig {
  // Only the model string the simulator answers with differs from the default rig.
  explicit UvRig(const std::string& model) { radio->SetModel(model); }
};

TEST(RadioUvClass, RealUvCodeplugsAreWrittenVerifiedAndReadBack) {
  struct Case {
    const char* file;
    const char* radio;
    int model;
    TemplateId blank;
  };
  // A UV390 codeplug and an MD-2017 one, each with a matching radio, the model the read must name
  // and the template it must build on.
  const Case cases[] = {{"barc_BARC_ver1.6.0.rdt", "MD-UV390", kMDUV390, TemplateId::BLANK_UV390},
                        {"yeyus_MD2017-G0NEF-UK.rdt", "2017", kMD2017, TemplateId::BLANK_MD2017}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Workspace workspace;
    UvRig rig(c.radio);
    LoadReal(workspace, c.file, 0);
    const std::vector<uint8_t> original = workspace.slot_list[0].image;

    ASSERT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
    // The radio's memory holds exactly the two ranges cut from the image.
    EXPECT_EQ(rig.radio->RadioMemory(), UvMemoryOf(original));
    // The whole request list from the last OPEN on must match, so an extra, missing or reordered
    // command fails.
    EXPECT_EQ(rig.CommandsSinceOpen(), UvWriteCommands());
    EXPECT_TRUE(rig.prompter.shown.empty());
    // Only the log lines from the write step on are compared; opening the radio logs before it.
    int start = rig.host.Find("write codeplug .. ");
    EXPECT_EQ(
        Lines(rig.host.lines.begin() + start, rig.host.lines.end()),
        (Lines{"write codeplug .. ", " done ", "verify codeplug .. ", " done ", "rebooting the radio .. ", " done "}));
    // Progress reaches the maximum at some point of the job.
    EXPECT_EQ(*std::max_element(rig.host.progress.begin(), rig.host.progress.end()), kRadioProgressMaximum);
    // The sectors past the memory's end are erased and stay so.
    EXPECT_TRUE(Erased(std::vector<uint8_t>(rig.radio->codeplug().begin() + 0xD0000, rig.radio->codeplug().end())));

    // Clears the write's transcript so the read's commands are checked on their own.
    rig.radio->ClearTranscript();
    ASSERT_EQ(rig.session.ReadCodeplugJob(workspace, 1), RadioJobResult::Succeeded);
    const Codeplug& read = workspace.slot_list[1];
    // The read builds a full-size image although the radio supplies only the two ranges.
    ASSERT_EQ(read.image.size(), kLargeImageSize);
    EXPECT_EQ(read.model, c.model);
    // An image read from the radio has no file name.
    EXPECT_EQ(read.file_name, "");
    EXPECT_EQ(UvMemoryOf(read.image), UvMemoryOf(original));
    // Header, basic information and suffix come from the blank template of the model.
    const std::vector<uint8_t>& blank = workspace.Template(c.blank);
    // The first 0x225 bytes and the 16 bytes between the ranges come from the template, not the
    // radio.
    EXPECT_TRUE(std::equal(read.image.begin(), read.image.begin() + 0x225, blank.begin()));
    EXPECT_TRUE(std::equal(read.image.begin() + 0x40225, read.image.begin() + 0x40235, blank.begin() + 0x40225));
    EXPECT_EQ(rig.CommandsSinceOpen(), UvReadCommands());
    // The host is told once, with the slot read into.
    EXPECT_EQ(rig.host.read_slots, std::vector<int>{1});
  }
}

TEST(RadioUvClass, AReadBuildsTheTemplateOfTheModelTheRadioNames) {
  struct Case {
    const char* answer;
    int model;
    TemplateId blank;
  };
  const Case cases[] = {
      {"DR780", kMD380, TemplateId::BLANK_MD390},      {"MD390", kMD390, TemplateId::BLANK_MD390},
      {"MD-UV380", kMDUV380, TemplateId::BLANK_UV390}, {"MD-UV390", kMDUV390, TemplateId::BLANK_UV390},
      {"2017", kMD2017, TemplateId::BLANK_MD2017},     {"MD9600", kMD9600, TemplateId::BLANK_MD9600},
      {"DM-1701", kDM1701, TemplateId::BLANK_DM1701},
  };
  // One workspace serves all cases, so slot 2 is reset in each before the read.
  Workspace workspace;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    UvRig rig(c.answer);
    auto& flash = rig.radio->codeplug();
    // Gives each 1 KiB block its own pattern: byte 0 holds 1, and byte 1024 holds 1024 * 7 + 1 + 1
    // = 7170, which is 2 as a byte.
    for (size_t i = 0; i < flash.size(); ++i) flash[i] = static_cast<uint8_t>(i * 7 + (i >> 10) + 1);
    // Empties slot 2 so the previous case's read cannot pass for this one.
    workspace.SetCodeplug(2, kNoModel, "", nullptr, 0);
    ASSERT_EQ(rig.session.ReadCodeplugJob(workspace, 2), RadioJobResult::Succeeded);
    const Codeplug& read = workspace.slot_list[2];
    const std::vector<uint8_t>& blank = workspace.Template(c.blank);
    ASSERT_EQ(read.image.size(), blank.size());
    EXPECT_EQ(read.model, c.model);
    // The session keeps the radio's answer as it came.
    EXPECT_EQ(rig.session.radio_model_string, c.answer);
    // The header is the template's but for the model string, which is the radio's answer.
    EXPECT_EQ(ReadModelString(read.image.data(), read.image.size()), c.answer);
    // The model string sits at 0x125 and ends with a NUL right after the answer's characters.
    EXPECT_EQ(read.image[0x125 + std::strlen(c.answer)], 0x00);
    // Outside the 16-byte model field from 0x125 to 0x135 the header equals the template's.
    EXPECT_TRUE(std::equal(read.image.begin(), read.image.begin() + 0x125, blank.begin()));
    EXPECT_TRUE(std::equal(read.image.begin() + 0x135, read.image.begin() + 0x225, blank.begin() + 0x135));
    // The written model string is recognised as the same model again.
    EXPECT_EQ(RecogniseModel(ReadModelString(read.image.data(), read.image.size()), false), c.model);
    std::vector<uint8_t> memory;
    // A null result means the image gave no radio memory; the memory it gives must equal what the
    // radio holds.
    ASSERT_NE(RadioMemoryFromImage(read.image.data(), read.image.size(), memory), nullptr);
    EXPECT_EQ(memory, rig.radio->RadioMemory());
  }
}

TEST(RadioUvClass, AClassMismatchIsRefusedBeforeAnyErase) {
  struct Case {
    const char* radio;
    const char* file;
    const char* log;
    const char* message;
  };
  // Each case pairs a radio of one class with a codeplug of the other, in both directions.
  const Case cases[] = {
      {"DR780", "barc_BARC_ver1.6.0.rdt",
       " error: the radio is an MD-380, the codeplug is for the MD-UV390 (UV class) ",
       "This codeplug is for the MD-UV390 (UV class), but the radio is an MD-380 (MD-380 class)."},
      {"MD-UV390", "yeyus_04_Oct_2017.rdt",
       " error: the radio is an MD-UV390, the codeplug is for the MD-390 (MD-380 class) ",
       "This codeplug is for the MD-390 (MD-380 class), but the radio is an MD-UV390 (UV class)."},
      {"DM-1701", "echicken_default1.rdt",
       " error: the radio is a DM-1701, the codeplug is for the MD-380 (MD-380 class) ",
       "This codeplug is for the MD-380 (MD-380 class), but the radio is a DM-1701 (UV class)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radio);
    Workspace workspace;
    UvRig rig(c.radio);
    LoadReal(workspace, c.file, 0);
    EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Failed);
    int line = rig.host.Find(c.log);
    // The error line is found and is not the first line, since opening the radio logs before it.
    ASSERT_GT(line, 0);
    // The radio is rebooted right after the refusal.
    EXPECT_EQ(rig.host.lines[line + 1], "rebooting the radio .. ");
    ASSERT_EQ(rig.prompter.shown.size(), 1u);
    // The message must start with the class text; the next check finds that it also says nothing
    // was written.
    EXPECT_EQ(rig.prompter.shown[0].text.rfind(c.message, 0), 0u) << rig.prompter.shown[0].text;
    EXPECT_NE(rig.prompter.shown[0].text.find("Nothing was written."), std::string::npos);
    // A refusal beeps once.
    EXPECT_EQ(rig.beeper.beeps, 1);
    for (const std::string& command : rig.radio->Commands()) {
      // Neither a sector erase command of the kind the write sends nor a download of block 2, the
      // first data block, went out.
      EXPECT_NE(command.rfind("DNLOAD 0 [41", 0), 0u) << command;
      EXPECT_NE(command.rfind("DNLOAD 2 ", 0), 0u) << command;
    }
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
    // The radio's codeplug flash stays as erased as the rig starts it.
    EXPECT_TRUE(Erased(rig.radio->codeplug()));
  }
}

TEST(RadioUvClass, AnotherModelWithinTheClassAsksFirst) {
  Workspace workspace;
  LoadReal(workspace, "yeyus_MD2017-G0NEF-UK.rdt", 0);
  const std::string question =
      "This codeplug is for the MD-2017, but the radio is an MD-UV390. The two keep their settings in different "
      "places: the radio may show wrong settings. \r\n\nWrite it anyway?";
  {
    UvRig rig("MD-UV390");
    // Declining the question ends the job as NotStarted, not Failed.
    rig.prompter.answers = {false};
    EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::NotStarted);
    ASSERT_EQ(rig.prompter.shown.size(), 1u);  // the question, and no error after it
    EXPECT_EQ(rig.prompter.shown[0].kind, "ask");
    EXPECT_EQ(rig.prompter.shown[0].text, question);
    // The refusal is still logged, though no error is shown.
    EXPECT_TRUE(rig.host.HasLine(" not written: the codeplug is for the MD-2017, the radio is an MD-UV390 "));
    // The first sector's erase command was never sent.
    EXPECT_FALSE(rig.Sent("DNLOAD 0 [41 00 00 00 00]"));
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
    EXPECT_TRUE(Erased(rig.radio->codeplug()));
  }
  {
    UvRig rig("MD-UV390");
    rig.prompter.answers = {true};
    EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
    // Agreeing writes after exactly one question.
    EXPECT_EQ(rig.prompter.Count("ask"), 1);
    EXPECT_EQ(rig.radio->RadioMemory(), UvMemoryOf(workspace.slot_list[0].image));
  }
  // The MD-UV380 and MD-UV390 share their layout, as do the MD-380 and MD-390: no question.
  LoadReal(workspace, "barc_BARC_ver1.6.0.rdt", 1);
  LoadReal(workspace, "yeyus_04_Oct_2017.rdt", 2);
  // The MD-UV380 takes the UV390 codeplug and the DR780, which reads as an MD-380, takes the
  // MD-390 one; neither write asks.
  for (auto [radio, slot] : {std::pair{"MD-UV380", 1}, std::pair{"DR780", 2}}) {
    SCOPED_TRACE(radio);
    UvRig rig(radio);
    EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, slot), RadioJobResult::Succeeded);
    EXPECT_TRUE(rig.prompter.shown.empty());
  }
}

TEST(RadioUvClass, AnUnknownModelStringIsRefusedAndNamed) {
  Workspace workspace;
  LoadReal(workspace, "barc_BARC_ver1.6.0.rdt", 0);
  LoadReal(workspace, "echicken_default1.rdt", 1);
  // A UV codeplug and an MD-380 one are both refused the same way.
  for (int slot : {0, 1}) {
    // The model string ends in a control byte, which the log and the message show escaped as \x01.
    UvRig rig("RT-3S\x01");
    EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, slot), RadioJobResult::Failed);
    EXPECT_TRUE(rig.host.HasLine(" error: unknown radio model \"RT-3S\\x01\" "));
    EXPECT_EQ(rig.prompter.Last(),
              "The radio answered \"RT-3S\\x01\" when asked for its model. Varnholt reads and writes the codeplugs "
              "of the MD-380, MD-390, MD-UV380, MD-UV390, MD-2017, MD-9600 and DM-1701 only. \r\n\nNothing was "
              "written.");
    EXPECT_FALSE(rig.Sent("DNLOAD 0 [41 00 00 00 00]"));
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
  }
  UvRig rig("RT-3S\x01");
  std::vector<uint8_t> before = workspace.slot_list[0].image;
  // The answer goes to the question about the slot's unsaved contents; the read then fails on the
  // model.
  rig.prompter.answers = {true};  // discard the unsaved slot
  EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 0), RadioJobResult::Failed);
  // The failed read leaves the slot's image as it was.
  EXPECT_EQ(workspace.slot_list[0].image, before);
  EXPECT_NE(rig.prompter.Last().find("\"RT-3S\\x01\""), std::string::npos);
  EXPECT_NE(rig.prompter.Last().find("Nothing was read."), std::string::npos);
  // Not even the first data block was read.
  EXPECT_FALSE(rig.Sent("UPLOAD 2 1024"));
}

TEST(RadioUvClass, TheSimulatedRadioRefusesBlocksOutsideItsRanges) {
  struct Case {
    const char* radio;
    uint16_t block;
    bool in_range;
  };
  // 257 is the last block of the first range, 258-1089 lie between the ranges, 1090 opens the
  // second (0x110000) and 1921 closes it (its 13 sectors end at 0x1E0000). The user database
  // runs from 2050 (0x200000) to 16385 (0xFFFC00), but not on the DM-1701.
  const Case cases[] = {{"MD9600", 257, true},    {"MD9600", 258, false},   {"MD9600", 1089, false},
                        {"MD9600", 1090, true},   {"MD9600", 1921, true},   {"MD9600", 1922, false},
                        {"MD9600", 2049, false},  {"MD9600", 2050, true},   {"MD9600", 16385, true},
                        {"MD9600", 16386, false}, {"DM-1701", 2050, false}, {"DM-1701", 16385, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.radio) + " " + std::to_string(c.block));
    UvRig rig(c.radio);
    // Opens, selects alternate 1 and sends the 0x91 0x01 command directly, then sets the pointer
    // to 0 so block numbers alone give the address.
    ASSERT_TRUE(rig.session.OpenRadio());
    ASSERT_TRUE(rig.session.SelectAlternateAndWait(0, 0, 1));
    ASSERT_TRUE(rig.session.RadioCommand(0x91, 0x01));
    ASSERT_TRUE(rig.session.SetAddressPointer(0));
    std::vector<uint8_t> block(1024, 0x5A);
    // A block is taken exactly when its number lies in a range the simulated model has; reading it
    // back behaves alike.
    EXPECT_EQ(rig.session.dfu.Download(block.data(), 1024, c.block) == kUsbOk, c.in_range);
    // WaitIdle must succeed after a taken and after a refused block, so a refusal does not hold up
    // the next request.
    EXPECT_TRUE(rig.session.WaitIdle(5.0, RadioSession::DeviceError::Quiet));
    EXPECT_EQ(rig.session.dfu.Upload(block.data(), 1024, c.block) == kUsbOk, c.in_range);
    EXPECT_TRUE(rig.session.WaitIdle(5.0, RadioSession::DeviceError::Quiet));
    rig.session.CloseRadio(true);
  }
}

TEST(RadioUvClass, FirmwareIsNotTriedOnAUvRadioNorTheUserDatabaseOnADm1701) {
  {
    UvRig rig("MD-UV390");
    // In firmware update mode the UV radio is refused before any firmware command, and its
    // firmware stays as it was.
    rig.radio->SetMode(SimulatedRadio::Mode::FirmwareUpdate);
    std::vector<uint8_t> before = rig.radio->firmware();
    EXPECT_EQ(rig.session.WriteFirmwareJob(MakeFirmwareFile(MakeFirmwareBody(4000))), RadioJobResult::Failed);
    EXPECT_EQ(rig.prompter.Last(), std::string("The radio is an MD-UV390. ") + kFirmwareNotForUvMessage);
    EXPECT_FALSE(rig.Sent("DNLOAD 0 [91 31]"));
    EXPECT_EQ(rig.radio->firmware(), before);
  }
  {
    UvRig rig("DM-1701");
    // The job must be refused before either of the two area commands checked below is sent.
    std::fill(rig.radio->flash().begin(), rig.radio->flash().end(), 0x00);
    EXPECT_EQ(rig.session.EraseUserDatabaseJob(), RadioJobResult::Failed);
    EXPECT_EQ(rig.prompter.Last(), std::string("The radio is a DM-1701. ") + kUserDatabaseNotForDm1701Message);
    EXPECT_TRUE(rig.host.HasLine(" error: the radio is a DM-1701 (\"DM-1701\") "));
    EXPECT_FALSE(rig.Sent("DNLOAD 1 [03 00 00 10 00]"));
    EXPECT_FALSE(rig.Sent("DNLOAD 0 [41 00 00 20 00]"));
    EXPECT_TRUE(rig.Sent("DNLOAD 0 [91 05]"));
    EXPECT_FALSE(rig.host.HasLine(kUserAreaErasedLine));
  }
  // An MD-380-class radio is asked as well and goes on.
  RadioRig md380;
  // An MD-380-class radio is asked for its model too; the default rig answers DR780 and the erase
  // goes on.
  ASSERT_EQ(md380.session.EraseUserDatabaseJob(), RadioJobResult::Succeeded);
  EXPECT_EQ(md380.session.radio_model_string, "DR780");
}

TEST(RadioUvClass, ABlockSizeThatMissesTheSecondRangeIsRefusedBeforeTheErase) {
  Workspace workspace;
  LoadReal(workspace, "barc_BARC_ver1.6.0.rdt", 0);
  // A 1000-byte transfer size does not divide the UV memory.
  RadioRig rig(SimulatedRadio::Mode::Normal, 0x1000000, 1000);
  rig.radio->SetModel("MD-UV390");
  // The write stops with the block-size error before the first sector erase is sent.
  EXPECT_EQ(rig.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Failed);
  EXPECT_TRUE(rig.host.HasLine(" error: invalid block size "));
  EXPECT_FALSE(rig.Sent("DNLOAD 0 [41 00 00 00 00]"));
  // The read is refused for the same block size with its own message.
  EXPECT_EQ(rig.session.ReadCodeplugJob(workspace, 1), RadioJobResult::Failed);
  EXPECT_TRUE(rig.host.HasLine(" error: block size 1000 does not divide the codeplug memory "));
  // 2048-byte blocks reach both ranges: the memory goes there and back.
  RadioRig big(SimulatedRadio::Mode::Normal, 0x1000000, 2048);
  big.radio->SetModel("MD-UV390");
  ASSERT_EQ(big.session.WriteCodeplugJob(workspace, 0), RadioJobResult::Succeeded);
  EXPECT_TRUE(big.Sent("DNLOAD 546 2048"));  // 0x110000 / 2048 + 2
  EXPECT_EQ(big.radio->RadioMemory(), UvMemoryOf(workspace.slot_list[0].image));
}

TEST(RadioUvClass, TheMemoryMapMatchesTheDevicesNumbering) {
  const RadioMemoryMap& uv = UvClassMemoryMap();
  // 0xD0000 bytes in 17 erase sectors, as UvWriteCommands lists them.
  EXPECT_EQ(uv.memory_size, 0xD0000u);
  EXPECT_EQ(uv.erase_sectors.size(), 17u);
  for (uint32_t k : {0u, 255u, 256u, 831u})
    EXPECT_EQ(BlockNumberAt(uv, k * 1024, 1024), static_cast<int>(k < 256 ? k + 2 : k + 834)) << k;
  // The first offset past the memory has no block.
  EXPECT_EQ(BlockNumberAt(uv, 0xD0000, 1024), -1);
  EXPECT_FALSE(BlockSizeFits(uv, 16));  // 0x1A0000 / 16 + 2 does not fit in 16 bits
  // For the MD-380 map a 1000-byte block keeps the block numbers within 16 bits.
  EXPECT_TRUE(BlockSizeFits(Md380ClassMemoryMap(), 1000));
  // The model string: up to the first NUL or 0xFF, trailing blanks dropped.
  const uint8_t answer[] = {'M', 'D', '9', '6', '0', '0', ' ', 0, 'X'};
  // The blank before the NUL is dropped and the 'X' after it is never read.
  EXPECT_EQ(ModelStringFromAnswer(answer, sizeof answer), "MD9600");
  EXPECT_EQ(RadioModelFromString("MD9600"), kMD9600);
  // A name not in the list gives kNoModel.
  EXPECT_EQ(RadioModelFromString("TP660"), kNoModel);
  EXPECT_TRUE(SameCodeplugLayout(kMDUV380, kMDUV390));
  // Within the UV class layouts can differ: the MD-9600 and MD-2017 do not share one.
  EXPECT_FALSE(SameCodeplugLayout(kMD9600, kMD2017));
  EXPECT_FALSE(SameCodeplugLayout(kMD390, kMDUV390));
}

}  // namespace
}  // namespace varnholt::test
