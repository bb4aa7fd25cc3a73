#include "platform/PreferenceStore.h"

#include "platform/DebugLog.h"
// placeholder: replaced by the durable store
namespace ts {
PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;
void PreferenceStore::open(std::unique_ptr<PreferenceBackend> b, DebugLog* log) { backend_ = std::move(b); log_ = log; }
int PreferenceStore::getInt(const std::string& k, int d) const { auto it = values_.find(k); return it != values_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second) : d; }
float PreferenceStore::getFloat(const std::string& k, float d) const { auto it = values_.find(k); return it != values_.end() && std::holds_alternative<float>(it->second) ? std::get<float>(it->second) : d; }
std::string PreferenceStore::getString(const std::string& k, const std::string& d) const { auto it = values_.find(k); return it != values_.end() && std::holds_alternative<std::string>(it->second) ? std::get<std::string>(it->second) : d; }
void PreferenceStore::setInt(const std::string& k, int v) { values_[k] = v; dirty_ = true; }
void PreferenceStore::setFloat(const std::string& k, float v) { values_[k] = v; dirty_ = true; }
void PreferenceStore::setString(const std::string& k, const std::string& v) { values_[k] = v; dirty_ = true; }
bool PreferenceStore::hasKey(const std::string& k) const { return values_.count(k) != 0; }
PreferenceStore::Type PreferenceStore::typeOf(const std::string& k) const { auto it = values_.find(k); if (it == values_.end()) return Type::None; return static_cast<Type>(it->second.index() + 1); }
void PreferenceStore::deleteKey(const std::string& k) { values_.erase(k); dirty_ = true; }
void PreferenceStore::deleteAll() { values_.clear(); dirty_ = true; }
bool PreferenceStore::flush() { dirty_ = false; return true; }
std::string PreferenceStore::serialize(const std::map<std::string, PrefValue>&) { return {}; }
bool PreferenceStore::parse(const std::string&, std::map<std::string, PrefValue>&, std::string&) { return true; }
}  // namespace ts
