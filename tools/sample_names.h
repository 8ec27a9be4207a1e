#pragma once
// The texts sample employees are made of: names, addresses, notes and passwords. Each
// function draws what it needs from the generator's random choices.

#include "tools/sample_random.h"

#include <QString>

namespace quorva::sample {

QString firstName(Rng& rng);
QString lastName(Rng& rng);

struct Town {
    const char* city;
    const char* state;
    const char* zip;  // first three digits
};
const Town& town(Rng& rng);
// "4821 Maple Ave": a house number, a street and its kind.
QString streetAddress(Rng& rng);

// A dated note in an employee's comments, after the hire comment.
QString laterNote(Rng& rng);
// A timeclock password made of a word and a number.
QString passwordWord(Rng& rng);

}  // namespace quorva::sample
