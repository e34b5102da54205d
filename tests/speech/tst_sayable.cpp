// What the voice is given for each text the program shows: the screen text on the left, what a
// parent would read aloud on the right.
#include "speech/EspeakInput.h"
#include "speech/Sayable.h"

#include <QTest>

namespace
{
// The messages end their lines with this pair. Two in a row make a blank line, which is expected
// to be heard as no more than the end of a sentence.
const QString crlf = QStringLiteral("\r\n");
// Built from the header's constant, so the expected texts follow if the pause character changes.
const QString held = QString(QChar(sayable::heldPause));

// Indexed by distance from 'a', so the order is the alphabet's and letters_data() relies on 26
// entries. The è makes these UTF-8 bytes, to be read with fromUtf8().
const char* const letterNames[] = {"aa",  "bee", "cee", "dee", "ee",  "ef",  "gee",    "haa", "ie",
                                   "jee", "kaa", "el",  "em",  "en",  "oo",  "pee",    "kuu", "èr",
                                   "es",  "tee", "uu",  "vee", "wee", "iks", "i-grec", "zet"};

// The index is the number itself: numberWords[7] is "zeven". The last index is 20, which is also
// where the loop in numbers_data() stops.
const char* const numberWords[] = {"nul",      "één",       "twee",     "drie",     "vier",    "vijf",
                                   "zes",      "zeven",     "acht",     "negen",    "tien",    "elf",
                                   "twaalf",   "dertien",   "veertien", "vijftien", "zestien", "zeventien",
                                   "achttien", "negentien", "twintig"};

// The texts of the wrong-answer message, as the answer check builds them.
QString wrongAnswer(const QString& kind, const QString& expected, bool againstTheClock)
{
    // An empty QString in the list becomes a blank line once joined. For "CIJFER" and "7" without
    // the clock this gives five entries: "Je hebt het CIJFER NIET JUIST ingetikt.", a blank, "Het
    // juiste CIJFER was 7.", a blank, and the line of encouragement.
    QStringList lines;
    // A time-out puts its own line and a blank in front, so the list grows from five entries to
    // seven and the rest stays the same.
    if (againstTheClock) lines << QStringLiteral("Je tijd is om !") << QString();
    // Dutch says "het cijfer" but "de letter". Anything other than the exact word "CIJFER" gets
    // "de".
    const QString article = kind == QLatin1String("CIJFER") ? QStringLiteral("het") : QStringLiteral("de");
    const QString juiste = kind == QLatin1String("CIJFER") ? QStringLiteral("Het") : QStringLiteral("De");
    // The multi-argument arg() fills its places in one pass, so an expected answer that held a
    // "%1" would not be filled in again.
    lines << QStringLiteral("Je hebt %1 %2 NIET JUIST ingetikt.").arg(article, kind) << QString()
          << QStringLiteral("%1 juiste %2 was %3.").arg(juiste, kind, expected) << QString()
          << QStringLiteral("Probeer %1 volgende %2 eens te vinden.").arg(article, kind);
    return lines.join(crlf);
}
} // namespace

// Qt Test calls a slot named x_data() first and then runs x() once per row, fetching the columns
// by name. A column's name and type must therefore match the QFETCH in its partner. The
// conversions are called directly and no row depends on an earlier one, so rows can be added or
// moved freely.
class TstSayable : public QObject
{
    Q_OBJECT

private slots:
    // Every text the program will say, as it stands on the screen.
    void screenTexts_data()
    {
        // The choice between the two entry points hangs on this column: screenTexts() sends an
        // empty title to sayable::text() and any other to sayable::message().
        QTest::addColumn<QString>("title"); // empty: a text on its own
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");

        // Several rules meet here. The bracketed remark follows a full stop, so it becomes a
        // sentence of its own; "15" and "a.u.b." become words; 'HELP' loses both its quotes and
        // its capitals; and the line break before the small "voor" becomes a comma.
        QTest::newRow("name prompt")
            << QString()
            << QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)") + crlf + crlf +
                   QStringLiteral("Gebruik in dit scherm even de knop 'HELP'") + crlf +
                   QStringLiteral("voor iets meer uitleg bij dit programma.")
            << QStringLiteral(
                   "Vul even je naam in. Maximum vijftien tekens alstublieft. Gebruik in dit scherm "
                   "even de knop help, voor iets meer uitleg bij dit programma.");
        QTest::newRow("read the numbers") << QString() << QStringLiteral("Lees aandachtig de reeks cijfers.")
                                          << QStringLiteral("Lees aandachtig de reeks cijfers.");
        QTest::newRow("type the number")
            << QString() << QStringLiteral("Tik het ontbrekende cijfer in het gele vakje.")
            << QStringLiteral("Tik het ontbrekende cijfer in het gele vakje.");
        QTest::newRow("read the letters")
            << QString() << QStringLiteral("Lees aandachtig de reeks letters van het alfabet.")
            << QStringLiteral("Lees aandachtig de reeks letters van het alfabet.");
        // Here the brackets open in the middle of a sentence, so they give a comma and a small
        // letter, unlike those of the name prompt. The exclamation mark moves up against its word,
        // and "in" stays small after it because the sentence goes on.
        QTest::newRow("type the letter")
            << QString()
            << QStringLiteral("Tik de ontbrekende letter ( geen HOOFDLETTER ! ) in het gele vakje.")
            << QStringLiteral("Tik de ontbrekende letter, geen hoofdletter! in het gele vakje.");

        // The title is spoken as the first sentence. Words in capitals are lowered apart from the
        // start of a sentence, and the space before "!" goes, so that "PRIMA !" is said as
        // "Prima!".
        QTest::newRow("right number")
            << QStringLiteral("PRIMA !")
            << QStringLiteral("Je hebt het CIJFER JUIST ingetikt.") + crlf + crlf +
                   QStringLiteral("Probeer het volgende CIJFER eens te vinden.")
            << QStringLiteral(
                   "Prima! Je hebt het cijfer juist ingetikt. Probeer het volgende cijfer eens te vinden.");
        QTest::newRow("right letter")
            << QStringLiteral("PRIMA !")
            << QStringLiteral("Je hebt de LETTER JUIST ingetikt.") + crlf + crlf +
                   QStringLiteral("Probeer de volgende LETTER eens te vinden.")
            << QStringLiteral(
                   "Prima! Je hebt de letter juist ingetikt. Probeer de volgende letter eens te vinden.");
        // One title can hold two sentences: both "Oeps" and "Fout" keep an opening capital. The
        // answer "7" stands right before a full stop and must still be read as a number.
        QTest::newRow("wrong number")
            << QStringLiteral("OEPS ! FOUT !")
            << wrongAnswer(QStringLiteral("CIJFER"), QStringLiteral("7"), false)
            << QStringLiteral("Oeps! Fout! Je hebt het cijfer niet juist ingetikt. Het "
                              "juiste cijfer was zeven. Probeer het volgende cijfer "
                              "eens te vinden.");
        // Two digits must come out as one number, "twintig" and not "twee nul". The time-out line
        // comes after the title and before the verdict.
        QTest::newRow("wrong number 20, time up")
            << QStringLiteral("OEPS ! FOUT !")
            << wrongAnswer(QStringLiteral("CIJFER"), QStringLiteral("20"), true)
            << QStringLiteral("Oeps! Fout! Je tijd is om! Je hebt het cijfer niet juist ingetikt. Het juiste "
                              "cijfer was twintig. Probeer het volgende cijfer eens te vinden.");
        // A single letter standing alone is spoken by its name, "g" as "gee"; the bare character
        // would leave the sound to the voice.
        QTest::newRow("wrong letter, time up")
            << QStringLiteral("OEPS ! FOUT !")
            << wrongAnswer(QStringLiteral("LETTER"), QStringLiteral("g"), true)
            << QStringLiteral("Oeps! Fout! Je tijd is om! Je hebt de letter niet juist ingetikt. De juiste "
                              "letter was gee. Probeer de volgende letter eens te vinden.");
        // Quotes go but 'Nog eens' keeps its capital in mid-sentence: it is not written wholly in
        // capitals, so it is not lowered as 'HELP' is.
        QTest::newRow("end of the series")
            << QStringLiteral("EINDE VAN DE OEFENING !")
            << QStringLiteral("Je hebt 30 oefeningen gemaakt.") + crlf + crlf +
                   QStringLiteral("Klik op 'Nog eens' of sluit af.")
            << QStringLiteral("Einde van de oefening! Je hebt dertig oefeningen gemaakt. Klik op Nog eens of "
                              "sluit af.");
        // "EINDE" is lowered while "Tovirk", in mixed case, stays as written. The title brings its
        // own full stop, and no second one may be added.
        QTest::newRow("closing question")
            << QStringLiteral("EINDE van Tovirk.") << QStringLiteral("Wil je de 10 hoogste scores zien ?")
            << QStringLiteral("Einde van Tovirk. Wil je de tien hoogste scores zien?");

        // The rules one at a time, where the texts above do not show them.
        QTest::newRow("line going on in small letters is a comma")
            << QString() << QStringLiteral("de knop\nvoor") << QStringLiteral("De knop, voor");
        // A lone "\r" counts as a line end too. The next word decides the mark: a capital gives a
        // full stop, where the small letter of the row above gives a comma. The first letter of
        // the text is raised in both.
        QTest::newRow("line going on in a capital is a sentence")
            << QString() << QStringLiteral("de knop\rVoor") << QStringLiteral("De knop. Voor");
        // Abbreviations are recognised in capitals as well, and their inner dots end no sentence.
        // The dot of the closing "enz." does double duty: the word is written out and the full
        // stop remains.
        QTest::newRow("abbreviations")
            << QString() << QStringLiteral("Klik A.U.B. hier, s.v.p. bijv. zo, enz.")
            << QStringLiteral("Klik alstublieft hier, alstublieft bijvoorbeeld zo, enzovoort.");
        // The word ends in the letters of "aub.", so a search without a check for the start of a
        // word would change it.
        QTest::newRow("not an abbreviation inside a word")
            << QString() << QStringLiteral("Draaub.") << QStringLiteral("Draaub.");
        // The three dots become one pause character with a single space on either side. They do
        // not end a sentence, so "tot" keeps its small letter.
        QTest::newRow("ellipsis is a held pause") << QString() << QStringLiteral("en ... tot")
                                                  << QStringLiteral("En ") + held + QStringLiteral(" tot");
        // An apostrophe inside or in front of a word is not a quote, and a hyphen without spaces
        // is not a pause. The "e" of "e-mail" must not be named as a lone letter, nor may the "s"
        // of "'s" be raised at the start.
        QTest::newRow("elisions and compounds stay")
            << QString() << QStringLiteral("'s Morgens auto's, e-mail")
            << QStringLiteral("'s Morgens auto's, e-mail");
        // Within a text a quoted capital is named like a small letter, without the "hoofdletter"
        // that typed() puts in front. A dash with spaces around it becomes a comma.
        QTest::newRow("quoted letter is a letter")
            << QString() << QStringLiteral("Typ 'a' - niet 'B'") << QStringLiteral("Typ aa, niet bee");
        // Dropping a symbol must not leave its spaces behind: one space remains between the words
        // and none at the end.
        QTest::newRow("symbols are not said")
            << QString() << QStringLiteral("Jan & Piet = vrienden 😀") << QStringLiteral("Jan Piet vrienden");
    }

    void screenTexts()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, said);
        // QCOMPARE takes the actual value first and the expected one second; the other way round,
        // a failure would report them swapped.
        QCOMPARE(title.isEmpty() ? sayable::text(text) : sayable::message(title, text), said);
    }

    void goodbye_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("a name") << QStringLiteral("Anna") << QStringLiteral("Anna");
        // When nothing in the name can be spoken, withName() fills in "vriendje", so the sentence
        // does not break off after "Bedankt,".
        QTest::newRow("nothing sayable") << QStringLiteral("😀 ⭐") << QStringLiteral("vriendje");
    }

    // The goodbye screen: "Bedankt," and the name, then its four phrases padded with spaces.
    void goodbye()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        // The runs of 18, 16 and 10 spaces must shrink to one, or to the gap beside the pause,
        // without being taken for the end of a sentence.
        const QString rest = QStringLiteral("Vond je het de moeite waard ?") + QString(18, QLatin1Char(' ')) +
                             QStringLiteral("Fijn zo !") + QString(16, QLatin1Char(' ')) +
                             QStringLiteral("Bedankt voor je moeite en ...") + QString(10, QLatin1Char(' ')) +
                             QStringLiteral("tot een volgende keer !");
        // The full stop after the name is in none of the three arguments: withName() adds it, so
        // that the name closes its own sentence before the phrases begin.
        QCOMPARE(sayable::withName(QStringLiteral("Bedankt,"), name, rest),
                 QStringLiteral("Bedankt, ") + said +
                     QStringLiteral(". Vond je het de moeite waard? Fijn zo! Bedankt voor je moeite en ") +
                     held + QStringLiteral(" tot een volgende keer!"));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("said");
        // The bound must not go past the last index of numberWords. Larger numbers have rows of
        // their own below, chosen where the spelling changes.
        for (int n = 0; n <= 20; ++n)
            QTest::addRow("%d", n) << QString::number(n) << QString::fromUtf8(numberWords[n]);
        // Units come before tens, and the "een" inside a compound has no accents, unlike the "één"
        // that stands alone.
        QTest::newRow("21") << QStringLiteral("21") << QStringLiteral("eenentwintig");
        // After a unit ending in "e", as in "twee" and "drie", the joining "en" takes a trema:
        // "tweeëntwintig". Compare "eenentwintig" above.
        QTest::newRow("22") << QStringLiteral("22") << QStringLiteral("tweeëntwintig");
        QTest::newRow("23") << QStringLiteral("23") << QStringLiteral("drieëntwintig");
        QTest::newRow("30") << QStringLiteral("30") << QStringLiteral("dertig");
        QTest::newRow("99") << QStringLiteral("99") << QStringLiteral("negenennegentig");
        // A single hundred or thousand is said without "één" in front. What follows "honderd" is
        // written on to it, while a space follows "duizend", as in the row for 2024.
        QTest::newRow("100") << QStringLiteral("100") << QStringLiteral("honderd");
        QTest::newRow("101") << QStringLiteral("101") << QStringLiteral("honderdeen");
        QTest::newRow("342") << QStringLiteral("342") << QStringLiteral("driehonderdtweeënveertig");
        QTest::newRow("1000") << QStringLiteral("1000") << QStringLiteral("duizend");
        QTest::newRow("2024") << QStringLiteral("2024") << QStringLiteral("tweeduizend vierentwintig");
        // Six digits is the longest number read as a whole. It uses the hundreds twice, once
        // before "duizend" and once after.
        QTest::newRow("999999") << QStringLiteral("999999")
                                << QStringLiteral("negenhonderdnegenennegentigduizend "
                                                  "negenhonderdnegenennegentig");
        QTest::newRow("too long: digit by digit")
            << QStringLiteral("1234567") << QStringLiteral("één twee drie vier vijf zes zeven");
        // The zero must be heard, so the digits are not first turned into a number, which would
        // leave just "zeven".
        QTest::newRow("leading zero: digit by digit") << QStringLiteral("07") << QStringLiteral("nul zeven");
    }

    void numbers()
    {
        QFETCH(QString, digits);
        QFETCH(QString, said);
        // The digits as a string are the reference. Inside a text the same words are expected with
        // the first letter raised, so "één" becomes "Één".
        QCOMPARE(sayable::number(digits), said);
        // Within a text, and as a cell of a row, the same words.
        QCOMPARE(sayable::text(digits), said.left(1).toUpper() + said.mid(1));
        // Six digits or fewer fit an int. Both sides go through toInt() because that drops a
        // leading zero: "07" becomes 7, "zeven", and comparing with "nul zeven" would fail.
        if (digits.size() <= 6)
            QCOMPARE(sayable::number(digits.toInt()), sayable::number(QString::number(digits.toInt())));
    }

    void letters_data()
    {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("said");
        for (int i = 0; i < 26; ++i)
            QTest::addRow("%c", 'a' + i) << QChar(u'a' + i) << QString::fromUtf8(letterNames[i]);
    }

    void letters()
    {
        QFETCH(QChar, letter);
        QFETCH(QString, said);
        QCOMPARE(sayable::letter(letter), said);
        // letter() makes no difference between "G" and "g"; telling them apart is left to typed(),
        // checked below.
        QCOMPARE(sayable::letter(letter.toUpper()), said);
        // As the answer of a message, and as typed.
        QCOMPARE(sayable::text(QStringLiteral("De juiste LETTER was %1.").arg(letter)),
                 QStringLiteral("De juiste letter was %1.").arg(said));
        QCOMPARE(sayable::typed(QString(letter)), said);
        // A child must hear that a capital was typed, since the exercise asks for a small letter.
        QCOMPARE(sayable::typed(QString(letter.toUpper())), QStringLiteral("hoofdletter ") + said);
    }

    void sequence_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QString>("said");
        // Index 3 is the cell "15". Its value is not spoken: the pause takes its place, with no
        // comma on either side, and the commas go on after "zestien".
        QTest::newRow("numbers 12 to 20")
            << QStringList{"12", "13", "14", "15", "16", "17", "18", "19", "20"} << 3
            << QStringLiteral("Twaalf, dertien, veertien ") + held +
                   QStringLiteral(" zestien, zeventien, achttien, negentien, twintig.");
        // Raising the first letter must work on an accented one too: "èr" becomes "Èr".
        QTest::newRow("letters r to z")
            << QStringList{"r", "s", "t", "u", "v", "w", "x", "y", "z"} << 3
            << QStringLiteral("Èr, es, tee ") + held + QStringLiteral(" vee, wee, iks, i-grec, zet.");
        // With the pause in front, the capital goes to the first spoken word after it.
        QTest::newRow("hidden first")
            << QStringList{"1", "2", "3"} << 0 << held + QStringLiteral(" Twee, drie.");
        // An index of -1 matches no cell, so the row is said whole.
        QTest::newRow("nothing hidden") << QStringList{"a", "b"} << -1 << QStringLiteral("Aa, bee.");
    }

    void sequence()
    {
        QFETCH(QStringList, cells);
        QFETCH(int, hidden);
        QFETCH(QString, said);
        QCOMPARE(sayable::sequence(cells, hidden), said);
    }

    void typed_data()
    {
        QTest::addColumn<QString>("key");
        // An empty expectation means there is nothing to say. The narrator then leaves the voice
        // as it is.
        QTest::addColumn<QString>("said");
        QTest::newRow("digit 0") << QStringLiteral("0") << QStringLiteral("nul");
        QTest::newRow("digit 7") << QStringLiteral("7") << QStringLiteral("zeven");
        QTest::newRow("space") << QStringLiteral(" ") << QStringLiteral("spatie");
        // An accented capital is given as its small letter, without "hoofdletter" in front, unlike
        // A to Z.
        QTest::newRow("accented letter") << QStringLiteral("É") << QStringLiteral("é");
        QTest::newRow("punctuation") << QStringLiteral("!") << QString();
        // One emoji is a surrogate pair, two QChars long, so the length of the string does not
        // tell how many keys were pressed.
        QTest::newRow("emoji") << QStringLiteral("😀") << QString();
        QTest::newRow("control") << QStringLiteral("\x1b") << QString();
        QTest::newRow("Hebrew letter") << QStringLiteral("ש") << QString();
        QTest::newRow("nothing") << QString() << QString();
        // More than one letter is not a key press and gives nothing, even though each letter could
        // be said by itself.
        QTest::newRow("two keys") << QStringLiteral("ab") << QString();
    }

    void typed()
    {
        QFETCH(QString, key);
        QFETCH(QString, said);
        QCOMPARE(sayable::typed(key), said);
    }

    // What the scanning frame says as it reaches a row of tiles or a button.
    void highlight_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("said");
        // Six labels are shortened to the first and the last with "tot" between them, which keeps
        // the scan from waiting on a long list.
        QTest::newRow("a row by its ends")
            << QStringList{"a", "b", "c", "d", "e", "f"} << QStringLiteral("aa tot ef");
        // A short row is said in full. Names of digits and letters stay small here, while the word
        // "wis" gets a capital.
        QTest::newRow("short row one by one")
            << QStringList{"8", "9", "wis"} << QStringLiteral("acht, negen, Wis");
        QTest::newRow("a tile") << QStringList{"x"} << QStringLiteral("iks");
        // The expectation is worked out by sayable::text(), so this row shows that a button sounds
        // like any screen text; the wording itself is pinned by screenTexts_data().
        QTest::newRow("a button") << QStringList{"Juist ?"} << sayable::text(QStringLiteral("Juist ?"));
        QTest::newRow("nothing") << QStringList{} << QString();
    }

    void highlight()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, said);
        QCOMPARE(sayable::highlight(labels), said);
    }

    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("said");
        QTest::newRow("plain") << QStringLiteral("Anna") << QStringLiteral("Anna");
        // Capitals are kept in a name, whereas sayable::text() would lower such a word.
        QTest::newRow("capitals as written") << QStringLiteral("ANNA") << QStringLiteral("ANNA");
        QTest::newRow("compound and apostrophe")
            << QStringLiteral("  Jan-Willem   D'Hondt ") << QStringLiteral("Jan-Willem D'Hondt");
        // The second "Zoe" carries its trema as a separate combining mark. The mark must stay with
        // its letter, and neither form is rewritten into the other.
        QTest::newRow("accents, composed and not")
            << QStringLiteral("Zoë Zoe\u0308 Ærøskøbing") << QStringLiteral("Zoë Zoe\u0308 Ærøskøbing");
        // A lone letter is named as in a text, and the dot of the initial goes with it.
        QTest::newRow("an initial") << QStringLiteral("Jan B.") << QStringLiteral("Jan bee");
        QTest::newRow("digits") << QStringLiteral("Bob123") << QStringLiteral("Bob honderddrieëntwintig");
        // A control character inside a word vanishes without a gap, so "An" and "na" join up,
        // while the tab and line end between the names leave one space. The escape \x01 stops at
        // "n" because that is no hex digit; a letter from a to f there would be swallowed.
        QTest::newRow("control characters stripped")
            << QStringLiteral("An\x01na\t\x7f\r\nKim\u200B") << QStringLiteral("Anna Kim");
        QTest::newRow("emoji skipped") << QStringLiteral("😀Lotte🎉 ⭐") << QStringLiteral("Lotte");
        // Brackets and slash are dropped but still separate the words, so each "b" is left alone
        // and is named "bee".
        QTest::newRow("markup is not a name")
            << QStringLiteral("<b>Kim</b>") << QStringLiteral("bee Kim bee");
        // Right-to-left and other scripts: the Dutch voice would name each character in English.
        QTest::newRow("right-to-left skipped")
            << QStringLiteral(
                   "\u202EDaan \u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD \u0633\u0627\u0631\u0629")
            << QStringLiteral("Daan");
        // Nothing is left to say and the result is empty, the case for which withName() has its
        // "vriendje".
        QTest::newRow("only Cyrillic") << QStringLiteral("Мария") << QString();
        QTest::newRow("nothing at all") << QString() << QString();
        // A single word offers no space to cut at, so it is cut at exactly maxNameLength letters.
        QTest::newRow("500 letters cut")
            << QString(500, QLatin1Char('a')) << QString(sayable::maxNameLength, QLatin1Char('a'));
        // Six names with five spaces make 35 characters, and a seventh would bring it to 41. The
        // replace() puts the spaces back between the repeated names without leaving one at the
        // end. A different maxNameLength may call for another count here.
        QTest::newRow("long name cut after a word")
            << QStringLiteral("Maria ").repeated(100)
            << QStringLiteral("Maria").repeated(6).replace(QStringLiteral("aM"), QStringLiteral("a M"));
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(QString, said);
        QCOMPARE(sayable::name(name), said);
    }

    // Whatever text reaches the engine, eSpeak gets SSML it can never take for markup.
    void espeakInput_data()
    {
        QTest::addColumn<QString>("sayable");
        QTest::addColumn<QByteArray>("input");
        QTest::newRow("plain") << QStringLiteral("Prima!") << QByteArray("Prima!");
        // Angle brackets and the ampersand are escaped. Double quotes may stay, as they mean
        // nothing special outside a tag.
        QTest::newRow("markup escaped") << QStringLiteral("<break time=\"9s\"/> & Jan")
                                        << QByteArray("&lt;break time=\"9s\"/&gt; &amp; Jan");
        // The pause character is what turns into a real tag, so it has to be replaced without its
        // brackets being escaped along with those of the text.
        QTest::newRow("held pause") << QStringLiteral("negen ") + held + QStringLiteral(" elf")
                                    << QByteArray("negen <break time=\"750ms\"/> elf");
        // Two controls and half a surrogate pair become one space each, three in a row, and they
        // are not merged. The line feed is let through.
        QTest::newRow("controls and lone surrogates")
            << QStringLiteral("a\x01\x1b") + QChar(0xD800) + QStringLiteral("b\nc") << QByteArray("a   b\nc");
        // One space per unwanted character: the three signs and the three spaces around them make
        // six. The "ë" is Latin and stays, as two bytes of UTF-8.
        QTest::newRow("other scripts")
            << QStringLiteral("Daan \u0A6A\u05E9 \u118E ë") << QByteArray("Daan      \xC3\xAB");
        // Signs no script claims, in another alphabet's block: the voice would switch language.
        QTest::newRow("signs of other alphabets")
            << QStringLiteral("ja\u0385\u0374 \u30FC\uFF21 \uFFFD") << QByteArray("ja       ");
        // 166 words of six characters, less the last space, make 995; the next word would end at
        // 1001. The cut falls back to the end of a whole word, without a trailing space.
        QTest::newRow("cut at a space") << QStringLiteral("woord ").repeated(200)
                                        << QStringLiteral("woord ").repeated(166).chopped(1).toUtf8();
        // With no space to go back to, the cut falls exactly on the limit. The 1500 letters must
        // stay above maxUtteranceLength for this row to cut anything.
        QTest::newRow("cut inside one long word")
            << QString(1500, QLatin1Char('x')) << QByteArray(speech::maxUtteranceLength, 'x');
    }

    void espeakInput()
    {
        QFETCH(QString, sayable);
        QFETCH(QByteArray, input);
        QCOMPARE(speech::espeakInput(sayable), input);
    }
};

// No application object is created. A test that needs an event loop or timers would need another
// main macro, such as the guiless one.
QTEST_APPLESS_MAIN(TstSayable)
#include "tst_sayable.moc"
