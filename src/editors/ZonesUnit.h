// The zone page: bank A and, on the UV class, bank B of each zone.
#pragma once

#include "editors/MemberListPage.h"

namespace varnholt {

class TZonesForm : public MemberListPage {
  Q_OBJECT
 public:
  explicit TZonesForm(AppContext& ctx, QWidget* parent = nullptr);
  QPushButton* copyBankButton() const { return copy_bank_; }
  void CopyBankAToBankBClick();

 protected:
  RecordKind ClipboardKind() const override { return RecordKind::Zone; }
  int RecordCapacity(const c_codeplug& s) const override;
  int RecordCount(const c_codeplug& s) const override;
  const uint8_t* RecordNameField(const c_codeplug& s, int index) const override;
  uint8_t* RecordNameField(c_codeplug& s, int index) override;
  int InsertBlockRecord(c_codeplug& s, int index) override;
  int DeleteBlockRecord(c_codeplug& s, int number, Prompter* ask) override;
  MovePlan MoveBlockRecords(c_codeplug& s, int items, std::span<const int> selected, int distance) override;
  int BankCount(const c_codeplug& s) const override;
  const ReferenceHolder& BankHolder(int bank) const override;
  int BankCapacity(const c_codeplug& s, int bank) const override;
  std::vector<int> Available(const c_codeplug& s, int record, int bank) const override;
  QString TargetName(const c_codeplug& s, int number) const override;
  QString TargetId(const c_codeplug& s, int number) const override;
  void SelectionShown(c_codeplug* s, const std::vector<int>& selected) override;

 private:
  QPushButton* copy_bank_ = nullptr;
};

}  // namespace varnholt
