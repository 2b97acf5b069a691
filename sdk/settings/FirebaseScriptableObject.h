#pragma once

namespace ZRFirebase {

// Base of every settings object: field defaults, overlaid by a shipped asset and then by the remote
// configuration's JSON, matched by field name.
class FirebaseScriptableObject {
public:
    virtual ~FirebaseScriptableObject() = default;

protected:
    FirebaseScriptableObject() = default;
};

}  // namespace ZRFirebase
