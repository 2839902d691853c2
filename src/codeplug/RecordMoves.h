// Moving records of a block (and of a block that travels with it, such as the zone extensions)
// with the references to them following: the part of moving that every record page shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "codeplug/Codeplug.h"
#include "codeplug/RecordOrder.h"
#include "codeplug/References.h"

namespace varnholt {

struct RecordBlockPart {
  uint8_t* start;  // null parts are skipped
  size_t record_size;
};

// Moves the selected items of a list of item_count records by `places` (positive: towards the
// start) in every part and renumbers the references to `target` when given. The plan says where
// every record went and where the selection is now.
MovePlan MoveRecordsInBlocks(Codeplug& slot, std::optional<RefTarget> target,
                             std::initializer_list<RecordBlockPart> parts, int item_count,
                             std::span<const int> selected, int places);

}  // namespace varnholt
