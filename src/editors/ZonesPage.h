// The zone page: bank A and, on the UV class, bank B of each zone.
#pragma once

#include "editors/MemberListPage.h"

namespace varnholt {

class ZonesPage : public MemberListPage {
  Q_OBJECT
 public:
  explicit ZonesPage(PageContext& ctx, QWidget* parent = nullptr);
  QPushButton* copyBankButton() const { return copy_bank_; }
  void CopyBankAToBankBClick();

 protected:
  RecordKind ClipboardKind() const override { return RecordKind::Zone; }
  int RecordCapacity(const Codeplug& s) const override;
  int RecordCount(const Codeplug& s) const override;
  const uint8_t* RecordNameField(const Codeplug& s, int index) const override;
  uint8_t* RecordNameField(Codeplug& s, int index) override;
  int InsertBlockRecord(Codeplug& s, int index) override;
  int DeleteBlockRecord(Codeplug& s, int number, Prompter* ask) override;
  MovePlan MoveBlockRecords(Codeplug& s, int items, std::span<const int> selected, int distance) override;
  int BankCount(const Codeplug& s) const override;
  const ReferenceHolder& BankHolder(int bank) const override;
  int BankCapacity(const Codeplug& s, int bank) const override;
  std::vector<int> Available(const Codeplug& s, int record, int bank) const override;
  QString TargetName(const Codeplug& s, int number) const override;
  QString TargetId(const Codeplug& s, int number) const override;
  void SelectionShown(Codeplug* s, const std::vector<int>& selected) override;

 private:
  QPushButton* copy_bank_ = nullptr;
};

}  // namespace varnholt
