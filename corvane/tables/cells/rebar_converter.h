// The hook through which a host teaches the tables its notation for reinforcement.
#pragma once

#include <corvane/export.h>
#include <corvane/framework/core/string.h>

/// A converter of rebar (gangjin) texts. The meaning of its settings and results is the host's. Assignment copies
/// the settings only, which is how a cell resets them before each conversion.
class CORVANE_API CGangJinBase {
public:
    CGangJinBase() = default;
    CGangJinBase(const CGangJinBase&) = default;
    CGangJinBase& operator=(const CGangJinBase&) = default;
    virtual ~CGangJinBase();

    /// 1 when the bar diameter (zhijin) is acceptable for the setting. Here 0.
    virtual int FindZhiJin(int diameter, int setting);
    /// Reads a text: -1 when it can't, else a grade that the cell compares with its limit. Here 0.
    virtual int FromString_KnowReinID(CString& text);
    /// With the argument 0, what was last read, normalised. Here empty.
    virtual CString ToString(int form);
    /// Reads a text that `FromString_KnowReinID` rejected. Here 0.
    virtual int FromString(CString& text);

    /// The host's. Before each conversion a cell resets all eight, then sets the first two and may clear the sixth.
    int m_nSetting1 = 0;
    int m_nSetting2 = 2;
    int m_nSetting3 = 2;
    int m_nSetting4 = 0;
    int m_nSetting5 = 100;
    int m_nSetting6 = 0;
    int m_nSetting7 = 0;
    int m_nSetting8 = 100;
};

/// The installed converter, or null. The host owns it.
extern CORVANE_API CGangJinBase* G_pGangJinObj;

/// Installs a converter; null switches the rebar handling off.
CORVANE_API void SetGangJinObj(CGangJinBase* converter);
