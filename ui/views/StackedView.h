#pragma once
// What popups and message boxes share: the ViewParam callbacks at the four points of the
// cycle, the stored bag reused when shown again, and the rule that a view re-opened from
// inside its own close completion opens only once that close has fully completed, so
// each request gets its own close hooks and callbacks exactly once.
#include <functional>
#include <vector>

#include "ui/views/View.h"

namespace Tarnwick::UI {

class StackedView : public View {
 protected:
  void StartParamOpen(View* previousView, const ViewParamPtr& param);
  void CompleteParamOpen();
  void StartParamClose(View* nextView);
  // raiseClosed runs the stack's CloseComplete event between the view steps and Closed.
  void CompleteParamClose(const std::function<void()>& raiseCloseComplete);

 public:
  // Runs action now, or, while this view is completing its close, once it has.
  void AfterClose(std::function<void()> action);

  ViewParamPtr _viewParam;

 private:
  // The bag of the opening being closed; a re-opening may replace _viewParam meanwhile.
  ViewParamPtr _closingParam;
  int _completingClose = 0;
  std::vector<std::function<void()>> _afterClose;
};

}  // namespace Tarnwick::UI
