/*
 * Opens, creates and saves codeplug images in a workspace slot, and builds the texts a person sees
 * about them. OpenCodeplugFile checks the path's kind and size before reading. It lays raw radio
 * memory over the MD-390 blank and hands other images to OpenCodeplugBuffer, which recognises the
 * model, validates the image, moves the buffer into the slot and tidies names. Failures are
 * negative codes that OpenErrorMessage turns into text when report_errors is set. Saving asks
 * first when passwords are set, then writes raw memory or the full file depending on the
 * extension.
 */
#include "workspace/CodeplugFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <vector>

#include "codeplug/BasicInfo.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "formats/TextExport.h"
#include "support/AtomicFile.h"
#include "support/Translate.h"

namespace varnholt {

std::string PasswordWarningText() {
  return VT("CodeplugFile",
            "This code plug has passwords set (General Tab).\n\nMAKE SURE you know what they are !\n\n"
            "Are you sure you want to save this code plug ?");
}

std::string DiscardQuestionText() {
  return VT("CodeplugFile", "Unsaved code plug. \n\nDiscard it ? ");
}

// Beeps only when the workspace's warning_beep setting is on.
void WarningBeep(const Workspace& workspace, Beeper& beeper) {
  if (workspace.warning_beep) beeper.Beep();
}

std::string OpenErrorMessage(int code, const std::string& path, const std::string& model_string,
                             const std::string& reason) {
  // The reason is added only when the code has a message of its own; a code with empty text stays
  // empty even when a reason is given.
  std::string text = OpenErrorMessage(code, path, model_string);
  if (!text.empty() && !reason.empty()) text += "\n" + reason;
  return text;
}

bool IsRawMemoryPath(std::string_view path) {
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of('/');
  // The extension counts only when the last dot comes after the last '/': "dir.v2/plug" is false
  // and "a.BIN" is true.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return false;
  std::string ext = ToLowerAscii(path.substr(dot));
  return ext == ".bin" || ext == ".img";
}

std::vector<uint8_t> BuildImageFromRadioMemory(const Workspace& workspace, const uint8_t* memory, size_t length) {
  // As a read from the radio: the MD-390 blank with the radio's memory laid over its codeplug part.
  std::vector<uint8_t> image = workspace.Template(TemplateId::BLANK_MD390);
  // The result is empty when the template is not the small image size or memory is null. A length
  // beyond kRawMemorySize is cut to that size.
  if (image.size() != kSmallImageSize || !memory) return {};
  std::copy(memory, memory + std::min(length, kRawMemorySize), image.begin() + kRadioMemoryOffset);
  return image;
}

std::string OpenErrorMessage(int code, const std::string& path, const std::string& model_string) {
  // Codes with no case here, -2 (a missing file) among them, give empty text.
  switch (code) {
    case -3:
      return FormatText(VT("CodeplugFile", "Could not open the code plug file ..\n\n%1"), {path});
    case -4:
      return FormatText(VT("CodeplugFile", "Could not seek code plug file ..\n\n%1"), {path});
    case -5:
      return FormatText(VT("CodeplugFile", "Code plug file size error ..\n\n%1"), {path});
    case -6:
      return FormatText(VT("CodeplugFile", "Not enough memory ..\n\n%1"), {path});
    case -8:
      return FormatText(VT("CodeplugFile", "Could not read the file ..\n\n%1"), {path});
    case -9:
      return FormatText(VT("CodeplugFile",
                           "Unknown codeplug type (%1) ..\n\n%2\n\n"
                           "MD380, MD390, UV380, UV390, MD9600, MD2017 & DM1701 only. "),
                        {PrintableModelString(model_string), path});
    case -10:
      return FormatText(VT("CodeplugFile", "Invalid code plug file .. \n\n%1"), {path});
    case -11:
      return FormatText(VT("CodeplugFile", "Failed to set codeplug .. \n\n%1"), {path});
    default:
      return "";
  }
}

namespace {
std::string SizeReason(size_t size) {
  return FormatText(
      VT("CodeplugFile", "The file holds %1 bytes; a codeplug file holds %2 or %3 bytes (%4 for raw radio memory)."),
      {std::to_string(size), std::to_string(kSmallImageSize), std::to_string(kLargeImageSize),
       std::to_string(kRawMemorySize)});
}

// Closes the descriptor on every return path of OpenCodeplugFile. Copying is deleted so the
// descriptor is never closed twice.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};
}  // namespace

namespace {
int OpenCodeplugBuffer(Workspace& workspace, int slot, const std::string& path, std::vector<uint8_t>&& buffer,
                       bool report_errors, FileOpsUi ui, NameTidying* tidied);
}  // namespace

int OpenCodeplugFile(Workspace& workspace, int slot, const std::string& path, bool report_errors, FileOpsUi ui,
                     NameTidying* tidied) {
  // Cleared first, so on any failure the caller sees no tidying.
  if (tidied) *tidied = {};
  if (!workspace.Slot(slot)) return -1;
  std::string model_string;
  std::string reason;
  auto fail = [&](int code) {
    if (report_errors) ui.prompter.Error(OpenErrorMessage(code, path, model_string, reason));
    return code;
  };

  // The kind of file is checked before it is opened: opening a named pipe would wait for a
  // writer for ever.
  struct stat st {};
  // An empty path or a missing file gives -2 with no message, even when report_errors is set.
  if (path.empty()) return -2;
  if (::stat(path.c_str(), &st) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -2;
    reason = std::strerror(errno);
    return fail(-3);
  }
  if (S_ISDIR(st.st_mode)) {
    reason = VT("CodeplugFile", "It is a folder, not a file.");
    return fail(-3);
  }
  if (S_ISFIFO(st.st_mode)) {
    reason = VT("CodeplugFile", "It is a named pipe, not a file.");
    return fail(-3);
  }
  if (!S_ISREG(st.st_mode)) {
    reason = VT("CodeplugFile", "It is not a regular file.");
    return fail(-3);
  }
  // O_NONBLOCK keeps the open from waiting if the path became a pipe after stat. The fstat below
  // checks the opened file again.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (fd.get() < 0) {
    if (errno == ENOENT) return -2;
    reason = std::strerror(errno);
    return fail(-3);
  }
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = VT("CodeplugFile", "It is not a regular file.");
    return fail(-3);
  }
  // An empty file is reported with the -4 text.
  if (st.st_size <= 0) {
    reason = VT("CodeplugFile", "The file is empty.");
    return fail(-4);
  }
  size_t size = static_cast<size_t>(st.st_size);
  // The size is checked before any memory is set aside for the file.
  if (size != kSmallImageSize && size != kLargeImageSize && size != kRawMemorySize) {
    reason = SizeReason(size);
    return fail(-5);
  }

  std::vector<uint8_t> buffer;
  try {
    // Allocation failure is caught and reported as -6 instead of ending the program.
    buffer.assign(size, 0xFF);
  } catch (const std::bad_alloc&) {
    return fail(-6);
  }
  size_t done = 0;
  // Short reads continue and EINTR retries. End of file or an error stops the loop, and a file
  // that shrank gives -8 with both counts.
  while (done < size) {
    ssize_t n = ::read(fd.get(), buffer.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done != size) {
    reason = FormatText(VT("CodeplugFile", "Read %1 of %2 bytes."), {std::to_string(done), std::to_string(size)});
    return fail(-8);
  }

  // Raw memory skips model recognition, validation and NormaliseNames, so tidied stays empty.
  if (size == kRawMemorySize) {
    std::vector<uint8_t> image = BuildImageFromRadioMemory(workspace, buffer.data(), buffer.size());
    if (image.empty()) return fail(-6);
    if (workspace.SetCodeplug(slot, kMD390, path, image.data(), static_cast<long long>(image.size())) < 0)
      return fail(-11);
    return 0;
  }
  return OpenCodeplugBuffer(workspace, slot, path, std::move(buffer), report_errors, ui, tidied);
}

int OpenCodeplugImage(Workspace& workspace, int slot, const std::string& path, const std::vector<uint8_t>& buffer,
                      bool report_errors, FileOpsUi ui, NameTidying* tidied) {
  if (tidied) *tidied = {};
  // The caller's buffer is copied because OpenCodeplugBuffer takes ownership of what it is given.
  return OpenCodeplugBuffer(workspace, slot, path, std::vector<uint8_t>(buffer), report_errors, ui, tidied);
}

namespace {
// The buffer is handed to the slot, not copied: an image is close to a megabyte.
int OpenCodeplugBuffer(Workspace& workspace, int slot, const std::string& path, std::vector<uint8_t>&& buffer,
                       bool report_errors, FileOpsUi ui, NameTidying* tidied) {
  if (!workspace.Slot(slot)) return -1;
  std::string model_string;
  // Both helpers take model_string by reference, so the -9 text shows the string read below.
  auto fail = [&](int code) {
    if (report_errors) ui.prompter.Error(OpenErrorMessage(code, path, model_string));
    return code;
  };
  auto fail_because = [&](int code, std::string why) {
    if (report_errors) ui.prompter.Error(OpenErrorMessage(code, path, model_string, why));
    return code;
  };
  size_t size = buffer.size();
  // Raw memory size is not accepted here; only OpenCodeplugFile converts it first.
  if (size != kSmallImageSize && size != kLargeImageSize) return fail_because(-5, SizeReason(size));
  model_string = ReadModelString(buffer.data(), buffer.size());
  // Ctrl+Alt is sampled at this moment to choose the TP660.
  int model = RecogniseModel(model_string, ui.keyboard.CtrlAndAltHeld());
  if (model == kNoModel) return fail(-9);
  // A model string of the other class would give a block map reaching past the image.
  if (ImageSizeForModel(model) != size)
    return fail_because(
        -5, FormatText(VT("CodeplugFile", "The file holds %1 bytes; a %2 codeplug holds %3 bytes."),
                       {std::to_string(size), ModelShortName(model), std::to_string(ImageSizeForModel(model))}));
  // Validation codes -3 to -6 get a reason. Any other negative code gives only the -10 text.
  if (int v = ValidateCodeplugImage(buffer.data(), static_cast<long long>(size)); v < 0) {
    std::string why;
    switch (v) {
      case -3:
        why = VT("CodeplugFile", "The DfuSe signature is missing.");
        break;
      case -4:
        why = VT("CodeplugFile", "The DfuSe format version is not 1.");
        break;
      case -5:
        why = VT("CodeplugFile", "The DFU image size is not 262437.");
        break;
      case -6:
        why = VT("CodeplugFile", "The number of DFU targets is not 1.");
        break;
      default:
        break;
    }
    return fail_because(-10, why);
  }
  // The buffer is moved into the slot here and must not be used after this line.
  if (workspace.SetCodeplug(slot, model, path, std::move(buffer)) < 0) return fail(-11);
  // Names are tidied only after the slot holds the image.
  NameTidying t = NormaliseNames(workspace, slot);
  if (tidied) *tidied = t;
  return 0;
}
}  // namespace

int NewCodeplug(Workspace& workspace, int model, FileOpsUi ui, int band_a) {
  if (!IsKnownModel(model)) {
    ui.prompter.Error(VT("CodeplugFile", "Unknown radio type."));
    return -1;
  }
  const std::vector<uint8_t>& blank = workspace.Template(TemplateForModel(model));
  std::vector<uint8_t> buffer;
  try {
    // The copy is inside try, so running out of memory gives -2 with a message.
    buffer = blank;
  } catch (const std::bad_alloc&) {
    ui.prompter.Error(VT("CodeplugFile", "Not enough memory."));
    return -2;
  }
  if (buffer.size() != blank.size()) {
    ui.prompter.Error(VT("CodeplugFile", "Not enough memory."));
    return -2;
  }
  // A new codeplug goes into the selected slot with no path. A failure here returns -3 without a
  // message.
  if (workspace.SetCodeplug(workspace.selected_slot, model, "", buffer.data(), static_cast<long long>(buffer.size())) <
      0)
    return -3;
  // A negative band_a leaves the template's channels unchanged. The frequency pass runs only when
  // StoreBand succeeds.
  if (band_a >= 0 && StoreBand(*workspace.SelectedSlot(), 0, band_a)) {
    // The templates' channels sit in the 400-480 MHz band; on another band a channel the radio
    // could not use takes the frequency any channel added under that band gets.
    Codeplug& s = *workspace.SelectedSlot();
    const std::vector<uint8_t> fresh = DefaultChannelRecord(s, u"");
    // band_b is read from the image's basic info block, at offset 2.
    const uint8_t band_b = s.image[kBasicInfoOffset + 2];
    for (int i = 0; i < ChannelUsedCount(s); ++i) {
      uint8_t* r = ChannelRecord(s, i);
      for (const FieldDef* f : {&channel_fields::kRxFreq, &channel_fields::kTxFreq}) {
        std::optional<uint32_t> hz = DecodeFrequency(r + f->offset);
        // A receive or transmit frequency that does not decode, or that ClampToBands would move,
        // is replaced by the default record's four bytes. Frequencies already inside the bands
        // stay.
        if (!hz || ClampToBands(*hz, s.model, static_cast<uint8_t>(band_a), band_b) != *hz)
          std::memcpy(r + f->offset, fresh.data() + f->offset, 4);
      }
    }
  }
  return 0;
}

int SaveCodeplug(Workspace& workspace, int slot, const std::string& path, FileOpsUi ui) {
  Codeplug* s = workspace.Slot(slot);
  // -1 means no slot or an empty image, -3 means the person declined, and -2 means a write failed.
  if (!s || s->image.empty()) return -1;
  if (workspace.HasPasswords(slot)) {
    WarningBeep(workspace, ui.beeper);
    if (!ui.prompter.AskYesNo(PasswordWarningText(), PromptIcon::Warning)) return -3;
  }
  if (IsRawMemoryPath(path)) {
    // Raw radio memory: the 256 KiB a radio read gives, without the file's header and suffix.
    if (s->image.size() != kSmallImageSize) {
      ui.prompter.Error(VT("CodeplugFile",
                           "Could not write codeplug to file\nOnly an MD-380-class codeplug can be saved as raw radio "
                           "memory (.bin, .img)."));
      return -2;
    }
    if (WriteFileAtomically(TrimAscii(path), s->image.data() + kRadioMemoryOffset, kRawMemorySize) !=
        WriteFileResult::Ok) {
      ui.prompter.Error(WithWriteFailureReason(VT("CodeplugFile", "Could not write codeplug to file")));
      return -2;
    }
  } else if (workspace.WriteCodeplugFile(slot, path) < 0) {
    ui.prompter.Error(WithWriteFailureReason(VT("CodeplugFile", "Could not write codeplug to file")));
    return -2;
  }
  // Marks the slot as saved only after either kind of write succeeds.
  workspace.MarkSaved(slot);
  return 0;
}

NameTidying NormaliseNames(Workspace& workspace, int slot) {
  Codeplug* s = workspace.Slot(slot);
  return s ? NormaliseNames(*s) : NameTidying{};
}

int ExportCodeplugText(const Workspace& workspace, int slot, const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // The export is stamped with local time from localtime_r.
  localtime_r(&now, &local);
  return ExportCodeplugText(workspace.Slot(slot), path, local);
}

int SaveCodeplugText(Workspace& workspace, int slot, const std::string& path, FileOpsUi ui) {
  Codeplug* s = workspace.Slot(slot);
  if (!s || s->image.empty()) return -1;
  if (workspace.HasPasswords(slot)) {
    WarningBeep(workspace, ui.beeper);
    // Declining returns -1, the same code as a missing slot, and a text export never marks the
    // slot as saved.
    if (!ui.prompter.AskYesNo(PasswordWarningText(), PromptIcon::Warning)) return -1;
  }
  if (ExportCodeplugText(workspace, slot, path) < 0) {
    ui.prompter.Error(WithWriteFailureReason(VT("CodeplugFile", "Could not export codeplug to file")));
    return -2;
  }
  return 0;
}

}  // namespace varnholt
