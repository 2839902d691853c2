// The libusb transport against a stand-in for libusb: request type bits, lengths, time-outs,
// interface claiming and the mapping of libusb's errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "radio/DfuProtocol.h"
#include "radio/LibUsbTransport.h"

namespace varnholt::test {
namespace {

// One recorded call. Fields a call does not use stay 0. The claim, release, set_configuration and
// alt entries reuse value and index for their own numbers.
struct Call {
  std::string what;
  int type = 0, request = 0, value = 0, index = 0, length = 0;
  unsigned timeout = 0;
};

// Records every call; control transfers answer `answer` (a count or an error).
struct FakeLibUsb {
  std::vector<Call> calls;
  int answer = 0;
  int configuration = 1;
  // Builds the function table handed to the transport. Every lambda captures this, so the
  // FakeLibUsb must outlive any transport made from the table.
  LibUsbCalls Table() {
    LibUsbCalls c;
    c.control_transfer = [this](libusb_device_handle*, uint8_t type, uint8_t request, uint16_t value, uint16_t index,
                                unsigned char* data, uint16_t length, unsigned timeout) {
      calls.push_back({"control", type, request, value, index, length, timeout});
      // On a positive answer the buffer gets 1, 2, 3 and so on, up to the smaller of the answer
      // and the length, so a test can see how far data was written. Errors and zero leave it
      // untouched.
      if (answer > 0 && data)
        for (int i = 0; i < answer && i < length; ++i) data[i] = static_cast<unsigned char>(i + 1);
      return answer;
    };
    // get_configuration is not recorded; it reports whatever set_configuration last stored,
    // starting at 1.
    c.get_configuration = [this](libusb_device_handle*, int* config) {
      *config = configuration;
      return 0;
    };
    c.set_configuration = [this](libusb_device_handle*, int config) {
      calls.push_back({"set_configuration", 0, 0, config});
      configuration = config;
      return 0;
    };
    c.claim_interface = [this](libusb_device_handle*, int i) {
      calls.push_back({"claim", 0, 0, i});
      return 0;
    };
    c.release_interface = [this](libusb_device_handle*, int i) {
      calls.push_back({"release", 0, 0, i});
      return 0;
    };
    c.set_interface_alt_setting = [this](libusb_device_handle*, int i, int alt) {
      calls.push_back({"alt", 0, 0, alt, i});
      return 0;
    };
    c.close = [this](libusb_device_handle*) { calls.push_back({"close"}); };
    return c;
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what;
    return n;
  }
};

// The fake's functions ignore the handle they receive, so any non-null value serves.
libusb_device_handle* const kHandle = reinterpret_cast<libusb_device_handle*>(0x10);

TEST(LibUsbTransport, ClassRequestsCarryTheRightBitsLengthsAndTimeout) {
  FakeLibUsb fake;
  auto t = MakeLibUsbTransport(kHandle, fake.Table());
  uint8_t out[5] = {0x21, 1, 2, 3, 4};
  int transferred = -1;
  // answer is read when the call happens, so it is set before each transfer it should drive.
  fake.answer = 5;
  ASSERT_EQ(t->ControlTransfer(true, kDfuDnload, 7, 0, out, 5, transferred), kUsbOk);
  EXPECT_EQ(transferred, 5);
  uint8_t in[6] = {};
  fake.answer = 6;
  ASSERT_EQ(t->ControlTransfer(false, kDfuGetStatus, 0, 0, in, 6, transferred), kUsbOk);
  EXPECT_EQ(in[5], 6);
  ASSERT_EQ(fake.Count("control"), 2);
  const Call& dn = fake.calls[1];  // after the claim
  EXPECT_EQ(dn.type, 0x21);
  EXPECT_EQ(dn.request, 1);
  EXPECT_EQ(dn.value, 7);
  EXPECT_EQ(dn.length, 5);
  EXPECT_EQ(dn.timeout, 5000u);
  const Call& gs = fake.calls[2];
  // 0x21 and 0xA1 differ only in the direction bit 0x80: both are class requests to an interface,
  // the second one device-to-host.
  EXPECT_EQ(gs.type, 0xA1);
  EXPECT_EQ(gs.request, 3);
  EXPECT_EQ(gs.length, 6);
  EXPECT_EQ(fake.Count("claim"), 1);  // interface 0, once

  // A standard GET_DESCRIPTOR: device-to-host, standard, device recipient.
  std::vector<uint8_t> d;
  fake.answer = 4;
  ASSERT_EQ(t->GetDescriptor(3, 2, 0x0409, 255, d), kUsbOk);
  EXPECT_EQ(d.size(), 4u);
  const Call& gd = fake.calls.back();
  EXPECT_EQ(gd.type, 0x80);
  EXPECT_EQ(gd.request, 6);
  // GetDescriptor(3, 2, ...) puts the type 3 in the high byte and the index 2 in the low byte of
  // wValue, giving 0x0302.
  EXPECT_EQ(gd.value, 0x0302);
  EXPECT_EQ(gd.index, 0x0409);
  EXPECT_EQ(gd.length, 255);
  EXPECT_EQ(gd.timeout, 5000u);

  t->Close();
  EXPECT_EQ(fake.Count("release"), 1);
  EXPECT_EQ(fake.Count("close"), 1);
  EXPECT_EQ(t->ControlTransfer(true, kDfuAbort, 0, 0, nullptr, 0, transferred), kUsbNotOpen);
  t.reset();
  EXPECT_EQ(fake.Count("close"), 1);  // not closed twice
}

TEST(LibUsbTransport, TheConfigurationIsSetOnlyWhenItDiffers) {
  FakeLibUsb fake;
  auto t = MakeLibUsbTransport(kHandle, fake.Table());
  // The fake starts at configuration 1, so asking for 1 sends nothing. Asking for 2 sends one
  // set_configuration, with a release before it and a second claim after it.
  ASSERT_EQ(t->SetConfiguration(1), kUsbOk);
  EXPECT_EQ(fake.Count("set_configuration"), 0);
  ASSERT_EQ(t->SetConfiguration(2), kUsbOk);
  EXPECT_EQ(fake.Count("set_configuration"), 1);
  EXPECT_EQ(fake.Count("release"), 1);  // the interface is given up around the change
  EXPECT_EQ(fake.Count("claim"), 2);
  ASSERT_EQ(t->SetInterface(0, 1), kUsbOk);
  EXPECT_EQ(fake.calls.back().what, "alt");
  // The alt entry stores the alternate setting in value and the interface in index, so value is
  // the 1 passed as alt.
  EXPECT_EQ(fake.calls.back().value, 1);
  // Interface 1 is not the one claimed, and the request is refused as a parameter error.
  EXPECT_EQ(t->SetInterface(1, 0), kUsbInvalidParam);
}

TEST(LibUsbTransport, ErrorsAreMapped) {
  const std::pair<int, int> cases[] = {
      {LIBUSB_ERROR_PIPE, kUsbStall},         {LIBUSB_ERROR_TIMEOUT, kUsbTimeout},
      {LIBUSB_ERROR_NO_DEVICE, kUsbNoDevice}, {LIBUSB_ERROR_ACCESS, kUsbAccessDenied},
      {LIBUSB_ERROR_BUSY, kUsbBusy},          {LIBUSB_ERROR_IO, kUsbIoError},
      {LIBUSB_ERROR_OVERFLOW, kUsbOverflow},  {LIBUSB_ERROR_NO_MEM, kUsbNoMemory},
      {LIBUSB_ERROR_NOT_FOUND, kUsbNotFound}, {LIBUSB_ERROR_INTERRUPTED, kUsbOther},
      {LIBUSB_ERROR_OTHER, kUsbOther},
  };
  // Each libusb code gets a fresh fake and transport. A failing call must also reset its outputs:
  // transferred goes back to 0, and the descriptor vector is emptied even though it held a byte.
  for (auto [libusb, ours] : cases) {
    SCOPED_TRACE(libusb);
    FakeLibUsb fake;
    auto t = MakeLibUsbTransport(kHandle, fake.Table());
    fake.answer = libusb;
    uint8_t buf[4];
    int transferred = -1;
    EXPECT_EQ(t->ControlTransfer(false, kDfuUpload, 2, 0, buf, 4, transferred), ours);
    EXPECT_EQ(transferred, 0);
    std::vector<uint8_t> d{1};
    EXPECT_EQ(t->GetDescriptor(1, 0, 0, 18, d), ours);
    EXPECT_TRUE(d.empty());
  }
}

// Through the DFU layer: an answer shorter than asked for is not success.
TEST(LibUsbTransport, AShortAnswerFailsTheUpload) {
  FakeLibUsb fake;
  // Descriptors first: the device descriptor, then one configuration with a DFU interface.
  std::vector<std::vector<uint8_t>> answers = {
      {18, 1, 0, 2, 0, 0, 0, 64, 0x83, 0x04, 0x11, 0xDF, 0, 2, 1, 2, 3, 1},
      {9, 2, 27, 0, 1, 1, 0, 0xC0, 50, 9, 4, 0, 0, 0, 0xFE, 1, 2, 0, 9, 0x21, 0x0B, 0xFF, 0, 0, 4, 0x1A, 0x01}};
  size_t next = 0;
  int upload_answer = 3;
  // Hands DfuProtocol a transport whose control transfers are still recorded by the fake but
  // answered from the script. Each GET_DESCRIPTOR takes the next scripted descriptor, and every
  // other request returns upload_. The members are references, so changing upload_answer later
  // changes what the already opened transport answers.
  class ScriptBus final : public UsbBus {
   public:
    ScriptBus(FakeLibUsb& fake, std::vector<std::vector<uint8_t>>& answers, size_t& next, int& upload)
        : fake_(fake), answers_(answers), next_(next), upload_(upload) {}
    std::vector<UsbDeviceInfo> Scan() override { return {}; }
    int Open(const std::string&, std::unique_ptr<UsbTransport>& out) override {
      LibUsbCalls c = fake_.Table();
      auto record = c.control_transfer;
      c.control_transfer = [this, record](libusb_device_handle* h, uint8_t type, uint8_t request, uint16_t value,
                                          uint16_t index, unsigned char* data, uint16_t length, unsigned timeout) {
        record(h, type, request, value, index, data, length, timeout);
        if (request == LIBUSB_REQUEST_GET_DESCRIPTOR && next_ < answers_.size()) {
          const auto& a = answers_[next_++];
          std::copy(a.begin(), a.end(), data);
          return static_cast<int>(a.size());
        }
        return upload_;
      };
      out = MakeLibUsbTransport(kHandle, c);
      return kUsbOk;
    }

   private:
    FakeLibUsb& fake_;
    std::vector<std::vector<uint8_t>>& answers_;
    size_t& next_;
    int& upload_;
  };
  ScriptBus script(fake, answers, next, upload_answer);
  DfuProtocol dfu(script);
  // Open uses up the two scripted descriptors.
  ASSERT_EQ(dfu.Open("usb:1-1"), kUsbOk);
  uint8_t buf[5];
  // Asking for 5 bytes and getting 3 is a short answer, not success. Getting 5 of 5 succeeds, and
  // a libusb pipe error comes through as a stall.
  EXPECT_EQ(dfu.Upload(buf, 5, 2), kUsbShortAnswer);
  upload_answer = 5;
  EXPECT_EQ(dfu.Upload(buf, 5, 2), kUsbOk);
  upload_answer = LIBUSB_ERROR_PIPE;
  EXPECT_EQ(dfu.Upload(buf, 5, 2), kUsbStall);
}

}  // namespace
}  // namespace varnholt::test
