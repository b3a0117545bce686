// A window loaded as the program loads it: an output handed the shared records as the main window
// hands them (the print dialog the identification it edits as well), any other window as it is.
#pragma once

#include "model/model.h"
#include "platform/forms.h"

#include <type_traits>

template <class T> T* LoadForm()
{
    if constexpr (std::is_constructible_v<T, const SimulationRecords&, SimulationIdRec&>)
        return Form<T>::Get(SharedRecords(), SimulationId);
    else if constexpr (std::is_constructible_v<T, const SimulationRecords&>)
        return Form<T>::Get(SharedRecords());
    else
        return Form<T>::Get();
}
