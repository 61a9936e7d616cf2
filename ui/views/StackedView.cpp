/*
 * Wraps the View open and close steps with the callbacks of the parameter bag and holds back
 * actions that arrive while a close is completing.
 */
#include "ui/views/StackedView.h"

namespace Tarnwick::UI {

void StackedView::StartParamOpen(View* previousView, const ViewParamPtr& param) {
  // A null param keeps the stored bag, whose Open is raised again, yet the view's own hook still
  // receives null.
  if (param) _viewParam = param;
  if (const ViewParamPtr& bag = param ? param : _viewParam) bag->Open.Raise();
  View::StartOpenAnimation(previousView, param);
}

void StackedView::CompleteParamOpen() {
  if (_viewParam) _viewParam->Opened.Raise();
  View::CompleteAnimationOpen();
}

void StackedView::StartParamClose(View* nextView) {
  _closingParam = _viewParam;
  if (_closingParam) _closingParam->Close.Raise();
  View::StartCloseAnimation(nextView);
}

void StackedView::CompleteParamClose(const std::function<void()>& raiseCloseComplete) {
  ViewParamPtr closing = std::move(_closingParam);
  _closingParam.reset();
  // A count, not a flag, so nested completions leave the queue to the outermost one.
  ++_completingClose;
  View::CompleteAnimationClose();
  raiseCloseComplete();
  if (closing) closing->Closed.Raise();
  if (--_completingClose == 0) {
    // Moved out first, since an action may itself queue or flush more.
    auto pending = std::move(_afterClose);
    _afterClose.clear();
    for (auto& action : pending) action();
  }
}

void StackedView::AfterClose(std::function<void()> action) {
  if (_completingClose > 0)
    _afterClose.push_back(std::move(action));
  else
    action();
}

}  // namespace Tarnwick::UI
