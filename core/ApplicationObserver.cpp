/*
 * Passes engine callbacks on as events, and raises HasInternet only when the network is reachable
 * and TimeManager's load time is nonzero. While that time is zero, the check calls
 * CheckDateTimeDistinction and returns false. The two private handlers first remove themselves
 * from TimeManager's events, then may run the check again.
 */
#include "core/ApplicationObserver.h"

#include "core/TimeManager.h"
#include "engine/Platform.h"
#include "engine/Time.h"

namespace Tarnwick {

engine::Event<> ApplicationObserver::Quit{"ApplicationObserver.Quit"};
engine::Event<float> ApplicationObserver::FrameUpdate{"ApplicationObserver.FrameUpdate"};
engine::Event<> ApplicationObserver::HasInternet{"ApplicationObserver.HasInternet"};
int ApplicationObserver::_countLoadFailure = 0;

void ApplicationObserver::OnApplicationQuit() {
  if (!Quit.Empty()) Quit();
  SingletonBehaviour<ApplicationObserver>::OnApplicationQuit();
}

void ApplicationObserver::OnApplicationPause(bool paused) {
  Paused(paused);
}

void ApplicationObserver::Update() {
  FrameUpdate(engine::Time::deltaTime());
}

bool ApplicationObserver::CheckInternetConnection() {
  if (!engine::Platform::IsNetworkReachable()) return false;
  if (TimeManager::LoadTime.Ticks == 0) {
    TimeManager::CheckDateTimeDistinction();
    return false;
  }
  HasInternet();
  return true;
}

// Failures one to five each run the check again; the sixth only resets the count to zero, which
// ends that round of retries.
void ApplicationObserver::LoadTimeFailure() {
  ++_countLoadFailure;
  TimeManager::LoadTimeFailure.Remove(&ApplicationObserver::LoadTimeFailure);
  if (_countLoadFailure < 6)
    CheckInternetConnection();
  else
    _countLoadFailure = 0;
}

void ApplicationObserver::CheckInternetConnectionAfterLoadTime() {
  TimeManager::LoadTimeComplete.Remove(&ApplicationObserver::CheckInternetConnectionAfterLoadTime);
  CheckInternetConnection();
}

}  // namespace Tarnwick
