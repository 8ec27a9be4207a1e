/*
 * Draws the random parts of a sample employee from fixed lists: first and last names, a town, a
 * street address, a later dated note and a word for the timeclock password. Every function draws
 * through the Rng passed in and returns a QString made from the chosen entry, except town, which
 * returns the Town entry itself.
 */
#include "tools/sample_names.h"

namespace quorva::sample {

namespace {

// Entries must stay Latin-1 text, because each one is converted with QString::fromLatin1.
const std::array kFirstNames = {
    "James",   "Mary",    "Robert",  "Patricia", "John",    "Jennifer", "Michael", "Linda",   "David",
    "Elizabeth", "William", "Barbara", "Richard", "Susan",   "Joseph",  "Jessica", "Thomas",  "Sarah",
    "Charles", "Karen",   "Daniel",  "Nancy",   "Matthew", "Lisa",    "Anthony", "Betty",   "Mark",
    "Sandra",  "Donald",  "Ashley",  "Steven",  "Kimberly", "Paul",   "Emily",   "Andrew",  "Donna",
    "Joshua",  "Michelle", "Kenneth", "Carol",  "Kevin",   "Amanda",  "Brian",   "Melissa", "George",
    "Deborah", "Timothy", "Stephanie", "Ronald", "Rebecca", "Jason",  "Laura",   "Edward",  "Sharon",
    "Jeffrey", "Cynthia", "Ryan",    "Kathleen", "Jacob",  "Amy",     "Gary",    "Angela",  "Nicholas",
    "Shirley", "Eric",    "Anna",    "Jonathan", "Brenda", "Larry",   "Pamela",  "Justin",  "Emma",
    "Scott",   "Nicole",  "Brandon", "Helen",   "Raymond", "Samantha", "Gregory", "Katherine", "Luis",
    "Maria",   "Carlos",  "Rosa",    "Tuan",    "Mai",     "Ahmed",   "Fatima",  "Wei",     "Mei"};

// Two entries hold an apostrophe or a space, so not every stored last name is letters only.
// RowWriter passes them on as ordinary text.
const std::array kLastNames = {
    "Smith",    "Johnson",  "Williams", "Brown",    "Jones",    "Garcia",   "Miller",   "Davis",
    "Rodriguez", "Martinez", "Hernandez", "Lopez",  "Gonzalez", "Wilson",   "Anderson", "Thomas",
    "Taylor",   "Moore",    "Jackson",  "Martin",   "Lee",      "Perez",    "Thompson", "White",
    "Harris",   "Sanchez",  "Clark",    "Ramirez",  "Lewis",    "Robinson", "Walker",   "Young",
    "Allen",    "King",     "Wright",   "Scott",    "Torres",   "Nguyen",   "Hill",     "Flores",
    "Green",    "Adams",    "Nelson",   "Baker",    "Hall",     "Rivera",   "Campbell", "Mitchell",
    "Carter",   "Roberts",  "Gomez",    "Phillips", "Evans",    "Turner",   "Diaz",     "Parker",
    "Cruz",     "Edwards",  "Collins",  "Reyes",    "Stewart",  "Morris",   "Morales",  "Murphy",
    "Cook",     "Rogers",   "Gutierrez", "Ortiz",   "Morgan",   "Cooper",   "Peterson", "Bailey",
    "Reed",     "Kelly",    "Howard",   "Ramos",    "Kim",      "Cox",      "Ward",     "Richardson",
    "Watson",   "Brooks",   "Chavez",   "Wood",     "Bennett",  "Gray",     "Mendoza",  "Ruiz",
    "Hughes",   "Price",    "Alvarez",  "Castillo", "Sanders",  "Patel",    "Myers",    "Long",
    "O'Brien",  "Kowalski", "Schmidt",  "Van Dyke"};

// streetAddress combines one of these with a house number and a kind from the next list.
const std::array kStreets = {"Oak",    "Maple",     "Pine",   "Cedar",    "Elm",     "Washington", "Lake",
                             "Hill",   "Main",      "Church", "Park",     "Walnut",  "Chestnut",   "Spring",
                             "Ridge",  "Meadow",    "Mill",   "Sunset",   "Highland", "Jefferson", "Lincoln",
                             "Forest", "River",     "Willow", "Cherry",   "Franklin", "Madison",   "Prospect"};
const std::array kStreetKinds = {"St", "Ave", "Rd", "Ln", "Dr", "Ct", "Blvd", "Way", "Pl"};

// Each Town pairs a name with a state code and a third string. Greenville and Sharon carry PA, and
// the rest carry OH.
const std::array kTowns = {Town{"Millbrook", "OH", "441"},  Town{"Fairview", "OH", "441"},
                           Town{"Cedar Falls", "OH", "442"}, Town{"Lakeside", "OH", "444"},
                           Town{"Brookfield", "OH", "444"},  Town{"Oak Hill", "OH", "456"},
                           Town{"Riverton", "OH", "445"},    Town{"Greenville", "PA", "161"},
                           Town{"Sharon", "PA", "161"},      Town{"Millbrook", "OH", "441"}};

// Each note holds one line break, so a note is two lines of text.
const std::array kLaterNotes = {
    "Annual review completed.\nMeets expectations; raise approved from the next pay period.",
    "Requested a change to the early shift.\nApproved by the supervisor, starting next month.",
    "Emergency contact updated:\nSpouse, (555) 234-0187",
    "Verbal warning for repeated tardiness.\nReview again in 30 days.",
    "Completed forklift safety training.\nCertificate filed with personnel records.",
    "Doctor's note received for absence.\nSick time approved.",
    "Moved to a new address.\nPersonal data updated; W-4 unchanged.",
    "Asked about vacation carry-over.\nExplained the limit for this status type."};

// Short lowercase words, which passwordWord returns as they stand.
const std::array kPasswordWords = {"maple", "tiger", "river", "eagle", "sunny", "blue",  "lucky", "rocky",
                                   "bear",  "hawk",  "delta", "jazz",  "cobra", "pearl", "storm", "ace"};

}  // namespace

// First and last names come from separate lists and separate draws, so any first name can go with
// any last name.
QString firstName(Rng& rng)
{
    return QString::fromLatin1(rng.pick(kFirstNames));
}

QString lastName(Rng& rng)
{
    return QString::fromLatin1(rng.pick(kLastNames));
}

// The state code comes with the town in the same entry, so a town's name and state always match.
const Town& town(Rng& rng)
{
    return rng.pick(kTowns);
}

QString streetAddress(Rng& rng)
{
    // A house number from between(100, 9899), a street and a kind, joined by single spaces, for
    // example 4127 Maple Ave.
    return QString::number(rng.between(100, 9899)) + QLatin1Char(' ') + QString::fromLatin1(rng.pick(kStreets)) +
           QLatin1Char(' ') + QString::fromLatin1(rng.pick(kStreetKinds));
}

QString laterNote(Rng& rng)
{
    return QString::fromLatin1(rng.pick(kLaterNotes));
}

QString passwordWord(Rng& rng)
{
    return QString::fromLatin1(rng.pick(kPasswordWords));
}

}  // namespace quorva::sample
