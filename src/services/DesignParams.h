#pragma once
// The design-parameter read: the cached preference, with the DPManager field as default.
//   int speed = designInt("PlayerSpeed", &DPManager::PlayerSpeed);
#include <string>

#include "services/DPManager.h"

inline int designInt(const std::string& key, int DPManager::*field) {
    return ts::Prefs().getInt(key, DPManager::Instance()->*field);
}
inline float designFloat(const std::string& key, float DPManager::*field) {
    return ts::Prefs().getFloat(key, DPManager::Instance()->*field);
}
inline std::string designString(const std::string& key, std::string DPManager::*field) {
    return ts::Prefs().getString(key, DPManager::Instance()->*field);
}
