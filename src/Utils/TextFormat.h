#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Fills the conversion specifiers of a text that comes from outside the program (a language table,
// the server) without ever handing that text to printf as a format: a stray "%n" or a specifier more
// than the caller expected can then do no harm.
//
// Specifiers are taken in order, each by the next argument: %d %i %u %o %x %X for numbers, %e %E %f
// %g %G for decimals, %s for texts, with flags, width and precision honoured when the argument is of
// a kind the specifier takes (a number given to %s is written in decimal; a text given to %d is
// written as it is). "%%" becomes "%". A specifier without an argument left, and anything else after
// a "%", stays in the text unchanged.
class TextFormat {
public:
    class Arg {
    public:
        enum class Kind { Integer, Decimal, Text };

        Arg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
        Arg(const std::string& text) : kind_(Kind::Text), text_(text) {}
        Arg(int value) : kind_(Kind::Integer), integer_(value) {}
        Arg(long value) : kind_(Kind::Integer), integer_(value) {}
        Arg(long long value) : kind_(Kind::Integer), integer_(value) {}
        Arg(unsigned value) : kind_(Kind::Integer), integer_(value) {}
        Arg(double value) : kind_(Kind::Decimal), decimal_(value) {}

        Kind kind() const { return kind_; }
        const std::string& text() const { return text_; }
        long long integer() const { return integer_; }
        double decimal() const { return decimal_; }

    private:
        Kind kind_;
        std::string text_;
        long long integer_ = 0;
        double decimal_ = 0.0;
    };

    static std::string format(const std::string& text, std::initializer_list<Arg> args);
};
