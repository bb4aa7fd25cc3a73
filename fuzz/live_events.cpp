// A batch of events as a client posts it (docs/live.md): any body is either a batch within
// the limits, or refused with a reason that names a field and quotes nothing the client wrote.
#include <cmath>

#include "fuzz/FuzzSupport.h"
#include "live/EventBatch.h"
#include "live/Names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(fuzz::asText(data, size));
    live::EventBatch batch;
    std::string fault;
    if (!live::readEventBatch(body, batch, fault)) {
        fuzz::check(!fault.empty() && fuzz::oneLine(fault), "a refusal without a one-line reason");
        fuzz::check(fault.size() < 120, "a reason long enough to quote the client: " + fault);
        return 0;
    }
    fuzz::check(live::isInstallId(batch.install) && live::isToken(batch.session) && live::isToken(batch.batch),
                "a batch with a bad id");
    fuzz::check(!batch.events.empty() && batch.events.size() <= live::kMaxBatchEvents && batch.dropped >= 0,
                "a batch outside its limits");
    for (const live::Event& e : batch.events) {
        fuzz::check(e.name.size() <= 128 && (!e.data || e.data->size() <= 1024), "an event over its sizes");
        fuzz::check(std::isfinite(e.time) && std::isfinite(e.at), "an event time that is not a number");
        const int64_t day = live::eventDay(e.at, 1767500000.0);
        fuzz::check(day >= 20427 && day <= 20457, "an event day far from its arrival");
    }
    return 0;
}
