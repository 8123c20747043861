// The target address, the file that keeps it beside a design, the netrc file and the server's
// day as the ETag tells it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "publish/Pruefung.h"
#include "publish/Ziel.h"
#include "publish/Zieldatei.h"

namespace tafomat {
namespace {

struct Adressfall {
    std::string adresse;
    std::string url;      // what curl is given for the file "b.jpg"; empty: refused
    std::string befehl;   // the path the protocol's commands name it by
    std::string anzeige;  // or, when refused, a part of the reason
};

TEST(Ziel, AddressesBecomeCurlsOrAreRefused) {
    const Adressfall fälle[] = {
        {"sftp://anna@example.org/~/www/", "sftp://example.org:22/~/www/b.jpg", "www/b.jpg",
         "sftp://anna@example.org/~/www/"},
        {"sftp://anna@example.org:2222/srv/banner", "sftp://example.org:2222/srv/banner/b.jpg",
         "/srv/banner/b.jpg", "sftp://anna@example.org:2222/srv/banner/"},
        {"ftps://anna@example.org/www/mein%20banner/",
         "ftp://example.org:21/www/mein%20banner/b.jpg", "b.jpg",
         "ftps://anna@example.org/www/mein banner/"},
        {"ftp://a.b@example.org:2121/", "ftp://example.org:2121/b.jpg", "b.jpg",
         "ftp://a.b@example.org:2121/"},
        // clang-format off
        {"https://anna@example.org/", "", "", "begins with none of"}, {"sftp://example.org/www/", "", "", "names no user"},
        {"sftp://anna@/www/", "", "", "names no host"}, {"sftp://anna:geheim@example.org/", "", "", "holds a colon"},
        {"ftp://anna@example.org/www/../etc/", "", "", "\"..\""}, {"ftp://anna@example.org:99999/", "", "", "port"},
        {"ftp://anna@example.org/a%0Ab/", "", "", "control character"}, {"ftp://anna@exa mple.org/", "", "", "no host name"},
        // clang-format on
    };
    for (const Adressfall& fall : fälle) {
        SCOPED_TRACE(fall.adresse);
        const auto ziel = ZielLesen(fall.adresse);
        if (fall.url.empty()) {
            ASSERT_TRUE(std::holds_alternative<std::string>(ziel));
            EXPECT_NE(std::get<std::string>(ziel).find(fall.anzeige), std::string::npos)
                << std::get<std::string>(ziel);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<Ziel>(ziel)) << std::get<std::string>(ziel);
        EXPECT_EQ(std::get<Ziel>(ziel).url("b.jpg"), fall.url);
        EXPECT_EQ(std::get<Ziel>(ziel).befehlspfad("b.jpg"), fall.befehl);
        EXPECT_EQ(std::get<Ziel>(ziel).anzeige(), fall.anzeige);
        // Kept beside a design and read back, it is the same target.
        const std::optional<std::string> datei =
            ZieldateiText({std::get<Ziel>(ziel), "https://example.org/b/Tafomat.php"});
        ASSERT_TRUE(datei);
        const std::optional<Zielangaben> gelesen = ZieldateiLesen(*datei);
        ASSERT_TRUE(gelesen) << *datei;
        EXPECT_EQ(gelesen->ziel.url("b.jpg"), fall.url);
        EXPECT_EQ(gelesen->ziel.anzeige(), fall.anzeige);
        EXPECT_EQ(gelesen->adresse, "https://example.org/b/Tafomat.php");
    }
}

// Anything but what ZieldateiText writes offers no target.
TEST(Ziel, DamagedTargetFilesOfferNothing) {
    const std::string ganz =
        "protokoll=ftp\nhost=h\nport=21\nbenutzer=a\nordner=\nadresse=http://h/\n";
    ASSERT_TRUE(ZieldateiLesen(ganz));
    const std::string fälle[] = {
        "",
        ganz.substr(0, ganz.size() - 18),
        ganz + "port=21\n",
        ganz + "x\n",
        "protokoll=http" + ganz.substr(13),
        "protokoll=ftp\nhost=\nport=21\nbenutzer=a\nordner=\nadresse=http://h/\n",
        "protokoll=ftp\nhost=h\nport=0\nbenutzer=a\nordner=\nadresse=http://h/\n",
        "protokoll=ftp\nhost=h\nport=21x\nbenutzer=a\nordner=\nadresse=http://h/\n",
    };
    for (const std::string& fall : fälle) EXPECT_FALSE(ZieldateiLesen(fall)) << fall;
    EXPECT_FALSE(ZieldateiText({Ziel{Protokoll::Ftp, "a", "h", 21, "x\ny/"}, "http://h/"}));
}

TEST(Ziel, NetrcGivesTheEntryOfHostAndUser) {
    const std::string netrc =
        "machine example.org login bert password b1\n"
        "machine example.org\n  login anna\n  password a1\n"
        "machine andere.org password o1\n"
        "default login carl password d1\n";
    EXPECT_EQ(NetrcPasswort(netrc, "example.org", "anna"), "a1");
    EXPECT_EQ(NetrcPasswort(netrc, "example.org", "bert"), "b1");
    EXPECT_EQ(NetrcPasswort(netrc, "andere.org", "wer"), "o1");
    EXPECT_EQ(NetrcPasswort(netrc, "dritte.org", "carl"), "d1");
    EXPECT_EQ(NetrcPasswort(netrc, "dritte.org", "anna"), std::nullopt);
    EXPECT_EQ(NetrcPasswort("machine example.org login anna", "example.org", "anna"), std::nullopt);
}

// The ETag holds the instant the server's day ends; its time of day in UTC gives the zone.
TEST(Pruefung, ServersDayAndZoneComeFromTheDaysEnd) {
    struct Fall {
        long long morgen;
        std::string datum;  // the day that ends then
        int versatz;
    };
    // 08.12.2026 00:00 UTC is 1796688000.
    const Fall fälle[] = {
        {1796688000, "07.12.2026", 0},
        {1796688000 - 3600, "07.12.2026", 3600},             // Europe/Berlin in winter
        {1796688000 + 5 * 3600, "07.12.2026", -5 * 3600},    // New York
        {1796688000 - 13 * 3600, "07.12.2026", 13 * 3600},   // Tonga
        {1796688000 + 10 * 3600, "07.12.2026", -10 * 3600},  // Hawaii
        // UTC-12 and UTC+12 share their midnights, as UTC-11 and UTC+13, UTC-10 and UTC+14
        // do; the first and the second are where more people live.
        {1796688000 + 12 * 3600, "08.12.2026", 12 * 3600},
        {1796688000 - 19800, "07.12.2026", 19800},  // India, half an hour
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.morgen);
        const Servertag tag = ServertagAusTagesende(fall.morgen);
        const Kalenderdatum datum = kalenderdatum(tag.tag);
        char text[16];
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", datum.tag, datum.monat, datum.jahr);
        EXPECT_EQ(text, fall.datum);
        EXPECT_EQ(tag.versatz, fall.versatz);
    }
}

}  // namespace
}  // namespace tafomat
