// Switching to the General, Menus, Buttons and Digi Voice Encryption pages with a full UV-class
// codeplug (3000 channels, 10000 contacts, every one-touch entry and number key in use).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "ChannelsBenchFixture.h"
#include "codeplug/ButtonsBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "editors/ButtonsPage.h"
#include "editors/GeneralPage.h"
#include "editors/MenusPage.h"
#include "editors/PageContext.h"
#include "editors/PrivacyKeysPage.h"

namespace varnholt::bench {
namespace {

// NowMs always returns 0 and SleepMs returns at once.
class StillClock final : public Clock {
 public:
  uint64_t NowMs() override { return 0; }
  void SleepMs(uint32_t) override {}
};
// Discards status and progress, so the pages show none.
class SilentProgress final : public ProgressSink {
 public:
  void ShowStatus(const std::string&, int, int) override {}
  void SetProgress(int, int) override {}
  void HideProgress() override {}
};

// The four pages share one context and one full codeplug. Contacts, text messages, one-touch
// entries and number keys are all filled, so that each page's reference selectors have full tables
// to show.
struct Pages {
  Workspace workspace;
  YesPrompter prompter;
  SilentProgress progress;
  NoBeeper beeper;
  NoKeyboard keyboard;
  StillClock clock;
  PageContext ctx{workspace, prompter, progress, beeper, keyboard, clock};
  GeneralPage general{ctx};
  MenusPage menus{ctx};
  ButtonsPage buttons{ctx};
  PrivacyKeysPage keys{ctx};
  Pages() {
    FillFullUvCodeplug(workspace);
    Codeplug& s = *workspace.Slot(0);
    for (int i = 0; i < s.contact_count; ++i)
      MakeContactRecord(ContactRecord(s, i), Utf8ToUtf16("Contact " + std::to_string(i + 1)));
    for (int n = 1; n <= kTextMessageCount; ++n) SetTextMessage(s, n, Utf8ToUtf16("Message " + std::to_string(n)));
    // Each one-touch entry gets a digital mode, message 50 - k and contact 9999 - k, so every
    // entry points into the filled tables.
    for (int k = 0; k < kOneTouchCount; ++k) {
      SetOneTouchMode(s, k, OneTouchMode::Digital);
      SetOneTouchCallType(s, k, 1);
      SetOneTouchMessage(s, k, 50 - k);
      SetOneTouchContact(s, k, 9999 - k);
    }
    // Number key k refers to contact 5000 + k.
    for (int k = 0; k < kNumberKeyCount; ++k) SetNumberKeyContact(s, k, 5000 + k);
    // All four pages are shown and the events are processed before any timing, so first-show work
    // is not counted.
    for (EditorPage* p : all()) {
      p->resize(1400, 900);
      p->show();
    }
    QApplication::processEvents();
  }
  std::vector<EditorPage*> all() { return {&general, &menus, &buttons, &keys}; }
};

// Made on first use and destroyed by main() while the QApplication still exists (a
// function-local static would outlive it and crash the program at exit).
std::unique_ptr<Pages> fixture;
Pages& P() {
  if (!fixture) fixture = std::make_unique<Pages>();
  return *fixture;
}
// Called by main after the benchmarks, while its QApplication still exists.
void ReleaseFixture() {
  fixture.reset();
}

// Each iteration refreshes the page, paints it, and then processes the events that the refresh and
// paint queued.
void Switch(benchmark::State& state, EditorPage* page) {
  for (auto _ : state) {
    page->RefreshPage();
    page->repaint();  // the switch is done when the page is painted
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace varnholt::bench

using varnholt::bench::P;
static void BM_SwitchToGeneral(benchmark::State& s) {
  // P() builds the shared fixture on the first call, so whichever benchmark runs first pays for
  // its setup untimed.
  varnholt::bench::Switch(s, &P().general);
}
static void BM_SwitchToMenus(benchmark::State& s) {
  varnholt::bench::Switch(s, &P().menus);
}
static void BM_SwitchToButtons(benchmark::State& s) {
  varnholt::bench::Switch(s, &P().buttons);
}
static void BM_SwitchToPrivacyKeys(benchmark::State& s) {
  varnholt::bench::Switch(s, &P().keys);
}
BENCHMARK(BM_SwitchToGeneral)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToMenus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToButtons)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchToPrivacyKeys)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The fixture has to go before app, which is destroyed when main returns.
  varnholt::bench::ReleaseFixture();
  return 0;
}
