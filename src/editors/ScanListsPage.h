// The scan list page: members, priority channels, designated transmit channel and timings.
#pragma once

#include "codeplug/FieldTable.h"
#include "editors/MemberListPage.h"

namespace varnholt {

class ScanListsPage : public MemberListPage {
  Q_OBJECT
 public:
  explicit ScanListsPage(PageContext& ctx, QWidget* parent = nullptr);
  void RefreshPage() override;

  QComboBox* priority1Box() const { return priority1_; }
  QComboBox* priority2Box() const { return priority2_; }
  QComboBox* txChannelBox() const { return tx_channel_; }
  QComboBox* holdTimeBox() const { return hold_; }
  QComboBox* sampleTimeBox() const { return sample_; }

 protected:
  RecordKind ClipboardKind() const override { return RecordKind::ScanList; }
  int RecordCapacity(const Codeplug& s) const override;
  int RecordCount(const Codeplug& s) const override;
  const uint8_t* RecordNameField(const Codeplug& s, int index) const override;
  uint8_t* RecordNameField(Codeplug& s, int index) override;
  int InsertBlockRecord(Codeplug& s, int index) override;
  int DeleteBlockRecord(Codeplug& s, int number, Prompter* ask) override;
  MovePlan MoveBlockRecords(Codeplug& s, int items, std::span<const int> selected, int distance) override;
  const ReferenceHolder& BankHolder(int bank) const override;
  int BankCapacity(const Codeplug& s, int bank) const override;
  std::vector<int> Available(const Codeplug& s, int record, int bank) const override;
  QString TargetName(const Codeplug& s, int number) const override;
  QString TargetId(const Codeplug& s, int number) const override;
  void SelectionShown(Codeplug* s, const std::vector<int>& selected) override;
  void SlotReloaded(Codeplug* s) override;

 private:
  void RebuildTxChannelBox(Codeplug* s);
  void WriteChoice(QComboBox* box, const FieldDef& field, bool only_one);

  QComboBox* priority1_ = nullptr;
  QComboBox* priority2_ = nullptr;
  QComboBox* tx_channel_ = nullptr;
  QComboBox* hold_ = nullptr;
  QComboBox* sample_ = nullptr;
};

}  // namespace varnholt
