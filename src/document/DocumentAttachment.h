#pragma once

// What the user interface keeps for one document and lets end with it (its undo history).
// The document owns its attachment and deletes it first when it is destroyed, while the
// layers still exist.
class CDocumentAttachment {
public:
    virtual ~CDocumentAttachment() = default;
};
