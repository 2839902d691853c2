// The Channels page on a full UV-class codeplug: selection, typing, delete and move as a
// person does them, including the page's refresh.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "ChannelsBenchFixture.h"
#include "editors/ChannelsPage.h"
#include "editors/ListPage.h"
#include "editors/PageContext.h"

namespace varnholt::bench {
namespace {

// Reports a time that never moves, and its sleeps return at once, so any wait made through it
// costs nothing.
class StillClock final : public Clock {
 public:
  uint64_t NowMs() override { return 0; }
  void SleepMs(uint32_t) override {}
};

// Members are built in declaration order, so ctx is made from the parts above it and page from
// ctx. Moving page above ctx, or ctx above its parts, would hand them unbuilt objects.
struct PageUnderTest {
  Workspace workspace;
  YesPrompter prompter;
  SilentProgress progress;
  NoBeeper beeper;
  NoKeyboard keyboard;
  StillClock clock;
  PageContext ctx{workspace, prompter, progress, beeper, keyboard, clock};
  std::vector<uint8_t> pristine;
  ChannelsPage page{ctx};
  // Fills the codeplug and keeps a copy of its image for Restore. It then shows and loads the page
  // and processes events, so the first layout and paint happen before any timing.
  PageUnderTest() {
    FillFullUvCodeplug(workspace);
    pristine = workspace.Slot(0)->image;
    page.resize(1400, 900);
    page.show();
    page.Reload();
    QApplication::processEvents();
  }
  // Puts back the pristine image and reloads the page, so each round starts again from the full
  // 3000 channels.
  void Restore() {
    workspace.Slot(0)->image = pristine;
    page.Reload();
    QApplication::processEvents();
  }
};

// Made on first use and destroyed by main() while the QApplication still exists (a
// function-local static would outlive it and crash the program at exit).
std::unique_ptr<PageUnderTest> fixture;
PageUnderTest& Page() {
  if (!fixture) fixture = std::make_unique<PageUnderTest>();
  return *fixture;
}
void ReleaseFixture() {
  fixture.reset();
}

// Sends a press and a release for each character, with key code 0 and the character as the event
// text.
void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

// The untimed part clears the selection and processes events. The timed part selects all channels,
// runs the page's refresh and repaints at once.
void BM_PageSelectAllAndRefresh(benchmark::State& state) {
  PageUnderTest& p = Page();
  for (auto _ : state) {
    state.PauseTiming();
    UnselectAllItems(p.page.listView());
    p.page.ShowSelectedChannels(false);
    QApplication::processEvents();
    state.ResumeTiming();
    SelectAllItems(p.page.listView());
    // Posting and then flushing the refresh inside the timed part puts its cost in the
    // measurement.
    p.page.refresher()->post();
    p.page.refresher()->flush();
    p.page.repaint();
  }
}
BENCHMARK(BM_PageSelectAllAndRefresh)->Unit(benchmark::kMillisecond);

void BM_PageTypeFrequencyAllSelected(benchmark::State& state) {
  PageUnderTest& p = Page();
  // Selection is made once before the loop, so every round types with all 3000 channels selected,
  // and only the clear is untimed.
  SelectAllItems(p.page.listView());
  p.page.ShowSelectedChannels(false);
  // findChild gives null when no child has this object name, and rx is used without a check.
  auto* rx = p.page.findChild<QLineEdit*>("RxFrequencyEdit");
  rx->setFocus();
  for (auto _ : state) {
    state.PauseTiming();
    rx->clear();
    state.ResumeTiming();
    Type(rx, QStringLiteral("438.5"));
  }
}
BENCHMARK(BM_PageTypeFrequencyAllSelected)->Unit(benchmark::kMillisecond);

void BM_PageDeleteHundredSelected(benchmark::State& state) {
  PageUnderTest& p = Page();
  auto* del = p.page.findChild<QPushButton*>("DeleteButton");
  for (auto _ : state) {
    state.PauseTiming();
    // Each round restores the image, because the previous round's delete removed channels.
    p.Restore();
    SelectRows(p.page.listView(), HundredSelection());
    p.page.refresher()->post();
    p.page.refresher()->flush();  // as after the clicks that selected them
    state.ResumeTiming();
    del->click();
    p.page.repaint();
  }
}
BENCHMARK(BM_PageDeleteHundredSelected)->Unit(benchmark::kMillisecond);

void BM_PageMoveThousandSelectedByTen(benchmark::State& state) {
  PageUnderTest& p = Page();
  for (auto _ : state) {
    state.PauseTiming();
    p.Restore();
    SelectRows(p.page.listView(), SpreadSelection());
    p.page.refresher()->post();
    p.page.refresher()->flush();
    state.ResumeTiming();
    // Moves the 1000 channels of SpreadSelection by -10 through the page, then repaints within the
    // timing.
    p.page.MoveSelectedChannels(-10);
    p.page.repaint();
  }
}
BENCHMARK(BM_PageMoveThousandSelectedByTen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varnholt::bench

int main(int argc, char** argv) {
  // Falls back to the offscreen platform only when the caller has not set QT_QPA_PLATFORM.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Must run before app leaves scope at return.
  varnholt::bench::ReleaseFixture();
  return 0;
}
