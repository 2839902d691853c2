#include "codeplug/CodeplugFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <vector>

#include "codeplug/Encodings.h"

namespace varnholt {

void WarningBeep(const CCommon& common, Beeper& beeper) {
  if (common.warning_beep) beeper.Beep();
}

std::string ReadModelString(const uint8_t* image, size_t length) {
  std::string s;
  for (size_t i = 0; i < 16 && kModelStringOffset + i < length; ++i) {
    uint8_t b = image[kModelStringOffset + i];
    if (b == 0x00 || b == 0xFF) break;
    if (b < 0x20) continue;
    s += static_cast<char>(b);
  }
  return s;
}

int RecogniseModel(std::string_view model_string, bool ctrl_alt_held) {
  std::string upper = ToUpperAscii(model_string);
  struct Rule {
    const char* prefix;
    int code;
  };
  static const Rule kRules[] = {{"DR780", kMD380},   {"MD390", kMD390},  {"MD-UV380", kMDUV380},
                                {"MD-UV390", kMDUV390}, {"MD9600", kMD9600}, {"2017", kMD2017},
                                {"DM-1701", kDM1701}};
  for (const Rule& r : kRules)
    if (upper.rfind(r.prefix, 0) == 0) return r.code;
  if (upper.rfind("TP660", 0) == 0 && ctrl_alt_held) return kTP660;
  return kNoModel;
}

std::string OpenErrorMessage(int code, const std::string& path, const std::string& model_string) {
  switch (code) {
    case -3: return "Could not open the code plug file ..\n\n" + path;
    case -4: return "Could not seek code plug file ..\n\n" + path;
    case -5: return "Code plug file size error ..\n\n" + path;
    case -6: return "error: not enough memory ..\n\n" + path;
    case -8: return "error: reading file ..\n\n" + path;
    case -9:
      return "Unknown codeplug type (" + model_string + ") ..\n\n" + path +
             "\n\nMD380, MD390, UV380, UV390, MD9600 & MD2017 only. ";
    case -10: return "Invalid code plug file .. \n\n" + path;
    case -11: return "Failed to set codeplug .. \n\n" + path;
    default: return "";
  }
}

namespace {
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
int OpenCodeplugBuffer(CCommon& common, int slot, const std::string& path, std::vector<uint8_t>&& buffer,
                       bool report_errors, FileOpsUi ui);
}  // namespace

int OpenCodeplugFile(CCommon& common, int slot, const std::string& path, bool report_errors, FileOpsUi ui) {
  if (!common.Slot(slot)) return -1;
  std::string model_string;
  auto fail = [&](int code) {
    if (report_errors) ui.prompter.Error(OpenErrorMessage(code, path, model_string));
    return code;
  };

  struct stat st {};
  if (path.empty() || (::stat(path.c_str(), &st) != 0 && errno == ENOENT)) return -2;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return errno == ENOENT ? -2 : fail(-3);
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return fail(-3);
  if (st.st_size <= 0) return fail(-4);
  size_t size = static_cast<size_t>(st.st_size);
  // The size is checked before any memory is set aside for the file.
  if (size != kSmallImageSize && size != kLargeImageSize) return fail(-5);

  std::vector<uint8_t> buffer;
  try {
    buffer.assign(size, 0xFF);
  } catch (const std::bad_alloc&) {
    return fail(-6);
  }
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::read(fd.get(), buffer.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done != size) return fail(-8);

  return OpenCodeplugBuffer(common, slot, path, std::move(buffer), report_errors, ui);
}

int OpenCodeplugImage(CCommon& common, int slot, const std::string& path, const std::vector<uint8_t>& buffer,
                      bool report_errors, FileOpsUi ui) {
  return OpenCodeplugBuffer(common, slot, path, std::vector<uint8_t>(buffer), report_errors, ui);
}

namespace {
// The buffer is handed to the slot, not copied: an image is close to a megabyte.
int OpenCodeplugBuffer(CCommon& common, int slot, const std::string& path, std::vector<uint8_t>&& buffer,
                       bool report_errors, FileOpsUi ui) {
  if (!common.Slot(slot)) return -1;
  std::string model_string;
  auto fail = [&](int code) {
    if (report_errors) ui.prompter.Error(OpenErrorMessage(code, path, model_string));
    return code;
  };
  size_t size = buffer.size();
  if (size != kSmallImageSize && size != kLargeImageSize) return fail(-5);
  model_string = ReadModelString(buffer.data(), buffer.size());
  int model = RecogniseModel(model_string, ui.keyboard.CtrlAndAltHeld());
  if (model == kNoModel) return fail(-9);
  // A model string of the other class would give a block map reaching past the image.
  if (ImageSizeForModel(model) != size) return fail(-5);
  if (ValidateCodeplugImage(buffer.data(), static_cast<long long>(size)) < 0) return fail(-10);
  if (common.SetCodeplug(slot, model, path, std::move(buffer)) < 0) return fail(-11);
  NormaliseNames(common, slot);
  return 0;
}
}  // namespace

int NewCodeplug(CCommon& common, int model, FileOpsUi ui) {
  if (!IsKnownModel(model)) {
    ui.prompter.Error("Unknown radio type.");
    return -1;
  }
  const std::vector<uint8_t>& blank = common.Template(TemplateForModel(model));
  std::vector<uint8_t> buffer;
  try {
    buffer = blank;
  } catch (const std::bad_alloc&) {
    ui.prompter.Error("Not enough memory.");
    return -2;
  }
  if (buffer.size() != blank.size()) {
    ui.prompter.Error("Not enough memory.");
    return -2;
  }
  if (common.SetCodeplug(common.selected_slot, model, "", buffer.data(), static_cast<long long>(buffer.size())) < 0)
    return -3;
  return 0;
}

int SaveCodeplug(CCommon& common, int slot, const std::string& path, FileOpsUi ui) {
  c_codeplug* s = common.Slot(slot);
  if (!s || s->image.empty()) return -1;
  if (common.HasPasswords(slot)) {
    WarningBeep(common, ui.beeper);
    if (!ui.prompter.AskYesNo(kPasswordWarning, PromptIcon::Warning)) return -1;
  }
  if (common.WriteCodeplugFile(slot, path) < 0) {
    ui.prompter.Error("Could not write codeplug to file");
    return -2;
  }
  common.MarkSaved(slot);
  return 0;
}

}  // namespace varnholt
