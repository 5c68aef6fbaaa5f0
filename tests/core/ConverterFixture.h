#pragma once
// A converter on a recording window with every rate loaded: the fixed ones and
// the editable ones' defaults written with the converter's separator.
#include "core/Converter.h"
#include "core/Currency.h"
#include "tests/core/RecordingWindow.h"

namespace tresilva::core::testing {

struct ConverterFixture {
    explicit ConverterFixture(char separator = ',') : converter(window, separator) {
        converter.InitFixedRates();
        converter.LoadEditableRates(DefaultRateText(kUSD, separator), DefaultRateText(kGBP, separator),
                                    DefaultRateText(kJPY, separator));
    }
    TRecordingWindow window;
    TConverter converter;
};

}  // namespace tresilva::core::testing
