// The stored event queue: whatever the store holds, the queue read from it is bounded, its
// batch on its way lies inside it, and its text reads back as the same queue.
#include "fuzz/FuzzSupport.h"
#include "services/LiveEventQueue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LiveEventQueue queue;
    queue.read(std::string(fuzz::asText(data, size)));
    fuzz::check(queue.size() <= LiveEventQueue::kMaxEvents && queue.dropped() >= 0, "an unbounded queue");
    const LiveBatch& batch = queue.pending();
    fuzz::check(batch.count <= queue.size() && batch.count <= LiveEventQueue::kMaxBatchEvents &&
                    (batch.id.empty() == (batch.count == 0)),
                "a batch outside the queue");
    const std::string text = queue.text();
    LiveEventQueue again;
    fuzz::check(again.read(text).empty() && again.text() == text, "the queue's own text does not read back");
    return 0;
}
