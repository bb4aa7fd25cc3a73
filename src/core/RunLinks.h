#pragma once
// The run's calls into classes other branches own and that have not landed yet, kept in
// one place so each becomes a one-line change when its owner's class arrives.
namespace runLinks {

void openFactory(bool isintroduce);  // FactoryManager::Instance()->OpenFactory(isintroduce)

}  // namespace runLinks
