/*
 * Builds ad requests through three factories and passes them to HeaderBiddingSdk::Send with the
 * listener that will hear the answer.
 */
#include "platform/vendors/headerbidding/AdRequest.h"

#include <utility>

#include "platform/vendors/headerbidding/HeaderBiddingSdk.h"

namespace vendors::headerbidding {

AdRequest::AdRequest(AdFormat format, int width, int height, std::string slotId)
    : m_format(format), m_width(width), m_height(height), m_slotId(std::move(slotId)) {}

AdRequest AdRequest::Interstitial(std::string slotId) { return {AdFormat::Interstitial, 0, 0, std::move(slotId)}; }

AdRequest AdRequest::Video(int width, int height, std::string slotId) {
    return {AdFormat::Video, width, height, std::move(slotId)};
}

AdRequest AdRequest::Banner(int width, int height, std::string slotId) {
    return {AdFormat::Banner, width, height, std::move(slotId)};
}

// Fills the shared Listener in place, so an answer already on its way reaches the new functions.
void AdRequest::SetListener(SuccessListener onSuccess, FailureListener onFailure) {
    m_listener->onSuccess = std::move(onSuccess);
    m_listener->onFailure = std::move(onFailure);
}

// Send takes the listener as a weak pointer, so a waiting answer does not prolong its life.
void AdRequest::LoadAd() const { HeaderBiddingSdk::Send(*this, m_listener); }

}  // namespace vendors::headerbidding
