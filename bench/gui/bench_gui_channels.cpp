// The Channels page on a full UV-class codeplug: selection, typing, delete and move as a
// person does them, including the page's refresh; the list's columns and its sorting.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <memory>

#include "ChannelsBenchFixture.h"
#include "codeplug/ContactBlock.h"
#include "editors/ChannelsPage.h"
#include "editors/ListPage.h"
#include "editors/PageContext.h"

namespace varnholt::bench {
namespace {

// NowMs always returns 0 and SleepMs returns at once, so the page sees no time pass.
class StillClock final : public Clock {
 public:
  uint64_t NowMs() override { return 0; }
  void SleepMs(uint32_t) override {}
};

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
  PageUnderTest() {
    FillFullUvCodeplug(workspace);
    // Frequencies, names and contacts that do not arrive sorted, for the list's columns.
    Codeplug& s = *workspace.Slot(0);
    // Contact names come from (i * 7919) % 100000, for example TG 0, TG 7919, TG 15838, so the
    // names are not in table order.
    for (int i = 0; i < 1000; ++i)
      MakeContactRecord(ContactRecord(s, i), Utf8ToUtf16("TG " + std::to_string((i * 7919) % 100000)));
    for (int i = 0; i < s.channel_count; ++i) {
      uint8_t* r = ChannelRecord(s, i);
      // Receive is 430 MHz plus ((i * 7919) % 8000) steps of 1250 Hz, for example channel index 1
      // gets 439898750. Transmit sits 7.6 MHz below. Contacts fall in 1..1000, which are the
      // contacts named above, and names are Ch (i * 4099) % 3000.
      const uint32_t rx = 430000000u + static_cast<uint32_t>((i * 7919) % 8000) * 1250u;
      EncodeFrequency(rx, r + channel_fields::kRxFreq.offset);
      EncodeFrequency(rx - 7600000u, r + channel_fields::kTxFreq.offset);
      WriteField(r, channel_fields::kContact, static_cast<uint32_t>((i * 31) % 1000 + 1));
      WriteNameField(r + kChannelNameOffset, Utf8ToUtf16("Ch " + std::to_string((i * 4099) % 3000)));
    }
    pristine = workspace.Slot(0)->image;
    page.resize(1400, 900);
    page.show();
    page.Reload();
    // Lets queued work from show and Reload finish before any benchmark starts timing.
    QApplication::processEvents();
  }
  // Puts the image back and reloads the page; the delete and move benchmarks call this, untimed,
  // before every iteration.
  void Restore() {
    workspace.Slot(0)->image = pristine;
    page.Reload();
    QApplication::processEvents();
  }
};

// The page lives until main() ends it, before the application object goes.
std::unique_ptr<PageUnderTest>& PageHolder() {
  static std::unique_ptr<PageUnderTest> p;
  return p;
}

PageUnderTest& Page() {
  // Built on the first call, which must come after main has created the QApplication.
  if (!PageHolder()) PageHolder() = std::make_unique<PageUnderTest>();
  return *PageHolder();
}

// Sends a press and a release for each character straight to the widget, with key code 0 and only
// the text set, so the input goes through the line edit's own key handling.
void Type(QWidget* w, const QString& text) {
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(w, &release);
  }
}

// Outside the timing the list is cleared and shown with nothing selected; the timed part is select
// all, the refresh that selection posts, and the paint.
void BM_PageSelectAllAndRefresh(benchmark::State& state) {
  PageUnderTest& p = Page();
  for (auto _ : state) {
    state.PauseTiming();
    UnselectAllItems(p.page.listView());
    p.page.ShowSelectedChannels(false);
    QApplication::processEvents();
    state.ResumeTiming();
    SelectAllItems(p.page.listView());
    p.page.refresher()->post();
    p.page.refresher()->flush();
    p.page.repaint();
  }
}
BENCHMARK(BM_PageSelectAllAndRefresh)->Unit(benchmark::kMillisecond);

void BM_PageTypeFrequencyAllSelected(benchmark::State& state) {
  PageUnderTest& p = Page();
  // Everything is selected once, so each keystroke is applied to all 3000 channels; the field is
  // cleared untimed before each iteration types the five characters.
  SelectAllItems(p.page.listView());
  p.page.ShowSelectedChannels(false);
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
    // Each iteration deletes from the same restored list with the same hundred rows selected.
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
    // Moves the selected channels up by ten positions.
    p.page.MoveSelectedChannels(-10);
    p.page.repaint();
  }
}
BENCHMARK(BM_PageMoveThousandSelectedByTen)->Unit(benchmark::kMillisecond);

// A click on a row and the refresh it posts, with the list painted: in channel order and
// sorted by a column (range(0): the column, 0 for channel order).
void BM_PageClickRowAndRefresh(benchmark::State& state) {
  PageUnderTest& p = Page();
  const int column = static_cast<int>(state.range(0));
  // Argument 0 keeps channel order; any other value sorts ascending by that column first.
  if (column > 0) p.page.SortBy(column, false);
  int row = 0;
  for (auto _ : state) {
    SelectRows(p.page.listView(), {row}, row);
    p.page.refresher()->post();
    p.page.refresher()->flush();
    p.page.listView()->viewport()->repaint();
    // Steps 997 rows at a time through 3000: 0, 997, 1994, 2991, 988, and so on, so consecutive
    // clicks land on different parts of the list.
    row = (row + 997) % 3000;
  }
  // Puts channel order back, so the next benchmark on the shared page starts from the default
  // sort.
  p.page.SortBy(ChannelsPage::kChanColumn, false);
}
BENCHMARK(BM_PageClickRowAndRefresh)
    ->Arg(0)
    ->Arg(ChannelsPage::kNameColumn)
    ->Arg(ChannelsPage::kRxColumn)
    ->Arg(ChannelsPage::kContactColumn)
    ->Unit(benchmark::kMillisecond);

// A click on a column header: the sort of 3000 channels and the repaint.
void BM_PageSortByColumn(benchmark::State& state) {
  PageUnderTest& p = Page();
  const int column = static_cast<int>(state.range(0));
  bool descending = false;
  for (auto _ : state) {
    p.page.SortBy(column, descending);
    p.page.listView()->viewport()->repaint();
    // Alternates the direction, so each iteration's sort reverses the order left by the one
    // before.
    descending = !descending;
  }
  p.page.SortBy(ChannelsPage::kChanColumn, false);
}
BENCHMARK(BM_PageSortByColumn)
    ->Arg(ChannelsPage::kNameColumn)
    ->Arg(ChannelsPage::kModeColumn)
    ->Arg(ChannelsPage::kRxColumn)
    ->Arg(ChannelsPage::kContactColumn)
    ->Unit(benchmark::kMillisecond);

// Scrolling through the sorted list a page at a time, painting every column.
void BM_PageScrollSortedList(benchmark::State& state) {
  PageUnderTest& p = Page();
  p.page.SortBy(ChannelsPage::kNameColumn, false);
  QScrollBar* bar = p.page.listView()->verticalScrollBar();
  for (auto _ : state) {
    // Moves down one page, and goes back to the top when the next page would pass the maximum.
    bar->setValue(bar->value() + bar->pageStep() > bar->maximum() ? 0 : bar->value() + bar->pageStep());
    p.page.listView()->viewport()->repaint();
  }
  p.page.SortBy(ChannelsPage::kChanColumn, false);
}
BENCHMARK(BM_PageScrollSortedList)->Unit(benchmark::kMicrosecond);

}  // namespace

// Destroys the shared page; main calls this after the benchmarks and before its QApplication goes
// out of scope.
void EndPage() {
  PageHolder().reset();
}

}  // namespace varnholt::bench

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller has set one, so the benchmark runs without a
  // display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  varnholt::bench::EndPage();
  return 0;
}
