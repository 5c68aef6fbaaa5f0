#pragma once
// The rates dialog: the fixed rates of the eleven national currencies, as
// texts stored in its layout; nothing in it can be edited.
#include <string>

#include "platform/ui/Form.h"

namespace tresilva {

// A row as a reader says it, whole: " 6, 55957 FRF" (the stored caption, with
// its blank after the comma) is "1 euro = 6,55957 FRF".
std::string RateRowReading(const std::string& caption);

class Ttaux : public TForm {
public:
    explicit Ttaux(TComponent* owner);

    // Leaves only the close box on the title bar.
    void FormCreate(TObject* sender);

protected:
    // Names the flags after their countries and each row as one line.
    void Loaded() override;
};

extern Ttaux* taux;

}  // namespace tresilva
