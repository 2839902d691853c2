// The receive group list page: lists of up to 32 group-call contacts.
#pragma once

#include "editors/MemberListPage.h"

namespace varnholt {

class GroupListsPage : public MemberListPage {
  Q_OBJECT
 public:
  explicit GroupListsPage(PageContext& ctx, QWidget* parent = nullptr);

 protected:
  RecordKind ClipboardKind() const override { return RecordKind::RxGroup; }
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
};

}  // namespace varnholt
