// The hook through which a host teaches the tables its notation for reinforcement.
#include <corvane/tables/cells/rebar_converter.h>

CGangJinBase* G_pGangJinObj = nullptr;

void SetGangJinObj(CGangJinBase* converter) {
    G_pGangJinObj = converter;
}

CGangJinBase::~CGangJinBase() = default;

int CGangJinBase::FindZhiJin(int, int) {
    return 0;
}

int CGangJinBase::FromString_KnowReinID(CString&) {
    return 0;
}

CString CGangJinBase::ToString(int) {
    return {};
}

int CGangJinBase::FromString(CString&) {
    return 0;
}
