/*
 * Loads the asset by its fixed path; ConfigAsset::Instance keeps the result.
 */
#include "game/config/DesignSettings.h"

#include "platform/engine/Resources.h"

std::shared_ptr<DesignSettings> DesignSettings::LoadAsset() { return engine::Resources::Load<DesignSettings>(PATH); }
