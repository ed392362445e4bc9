#include "ui-lib/text/KoreanParticles.h"

#include <gtest/gtest.h>

namespace vantor2d {
namespace {

TEST(KoreanParticles, TakeTheFormThatTheWordOrNumberBeforeThemCallsFor) {
    struct Case {
        const char* written;
        const char* read;
    };
    const Case cases[] = {
        // A number by its reading: 백오십, 이, 십, 천, 영, 천오백, 천오백오, 칠, 삼.
        {"레벨 150을(를) 통과하면", "레벨 150을 통과하면"},
        {"레벨 2을(를) 통과하면", "레벨 2를 통과하면"},
        {"레벨 10을(를)", "레벨 10을"},
        {"레벨 1000을(를)", "레벨 1000을"},
        {"0이(가)", "0이"},
        {"1,500을(를)", "1,500을"},
        {"1,505을(를)", "1,505를"},
        {"7(으)로", "7로"},
        {"3(으)로", "3으로"},
        // A word by its last syllable: ㄹ takes 로, as a vowel does.
        {"하루을(를) 더", "하루를 더"},
        {"레벨을(를)", "레벨을"},
        {"서울(으)로", "서울로"},
        {"집(으)로", "집으로"},
        {"친구와(과) 함께", "친구와 함께"},
        {"5개은(는)", "5개는"},
        // After anything else the pair stays.
        {"ABC을(를)", "ABC을(를)"},
        {"(를) 시작", "(를) 시작"},
        {"Level (2)", "Level (2)"},
    };
    for (const Case& each : cases) EXPECT_EQ(withKoreanParticlesChosen(each.written), each.read) << each.written;
}

}  // namespace
}  // namespace vantor2d
