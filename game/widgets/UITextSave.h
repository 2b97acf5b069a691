#pragma once
// Keeps a text of its template for restoring later; it does nothing by itself.

#include <string>

#include "platform/engine/MonoBehaviour.h"

class UITextSave : public engine::MonoBehaviour {
public:
    std::string originalText;
};
