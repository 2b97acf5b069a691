/*
 * Chains animations through their completion callbacks. DoFade runs the whole sequence by itself,
 * while DoUpFade and DoDownFade each play one half, so the caller decides how long the screen
 * stays covered. Only DoFade sets and checks m_doingFade; the two halves neither wait for it nor
 * block it.
 */
#include "kit/Widgets/PopUpFullScreenFade.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace ZRGameplay {

// The caller's callbacks may remove the pop-up, so the steps after them hold it weakly.

void PopUpFullScreenFade::DoFade(Callback afterFadeInCallback, Callback finishedCallBack) {
    if (m_doingFade) return;
    m_doingFade = true;
    PlayAnimation(ANIM_FADEIN,
                  [self = engine::Ref<PopUpFullScreenFade>(this), afterFadeIn = std::move(afterFadeInCallback),
                   finished = std::move(finishedCallBack)]() mutable {
                      if (afterFadeIn) afterFadeIn();
                      // If afterFadeIn removed the pop-up, the sequence ends here and finished is
                      // not called.
                      if (!self) return;
                      // The outer lambda is mutable so that finished can be moved on into this
                      // step, which leaves it empty there: each completion may run only once.
                      self->PlayAnimation(ANIM_FADEOUT, [self, finished = std::move(finished)] {
                          self->PlayAnimation(ANIM_IDLE, {});
                          self->m_doingFade = false;
                          if (finished) finished();
                          if (self) self->Close(true);
                      });
                  });
}

void PopUpFullScreenFade::DoUpFade(Callback afterFadeInCallback) {
    PlayAnimation(ANIM_FADEIN, std::move(afterFadeInCallback));
}

void PopUpFullScreenFade::DoDownFade(Callback afterFadeInCallback, bool close) {
    PlayAnimation(ANIM_FADEOUT,
                  [self = engine::Ref<PopUpFullScreenFade>(this), afterFadeIn = std::move(afterFadeInCallback), close] {
                      if (afterFadeIn) afterFadeIn();
                      if (!self) return;
                      if (close) {
                          self->Close(true);
                      } else {
                          Destroy(self->gameObject());
                      }
                  });
}

}  // namespace ZRGameplay
