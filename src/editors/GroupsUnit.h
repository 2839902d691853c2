// The receive group list page: lists of up to 32 group-call contacts.
#pragma once

#include "editors/MemberListPage.h"

namespace varnholt {

class TGroupsForm : public MemberListPage {
  Q_OBJECT
 public:
  explicit TGroupsForm(AppContext& ctx, QWidget* parent = nullptr);

 protected:
  RecordKind ClipboardKind() const override { return RecordKind::RxGroup; }
  int RecordCapacity(const c_codeplug& s) const override;
  int RecordCount(const c_codeplug& s) const override;
  const uint8_t* RecordNameField(const c_codeplug& s, int index) const override;
  uint8_t* RecordNameField(c_codeplug& s, int index) override;
  int InsertBlockRecord(c_codeplug& s, int index) override;
  int DeleteBlockRecord(c_codeplug& s, int number, Prompter* ask) override;
  MovePlan MoveBlockRecords(c_codeplug& s, int items, std::span<const int> selected, int distance) override;
  const ReferenceHolder& BankHolder(int bank) const override;
  int BankCapacity(const c_codeplug& s, int bank) const override;
  std::vector<int> Available(const c_codeplug& s, int record, int bank) const override;
  QString TargetName(const c_codeplug& s, int number) const override;
  QString TargetId(const c_codeplug& s, int number) const override;
};

}  // namespace varnholt
