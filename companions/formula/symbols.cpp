// The commands that stand for one sign or word.
#include <companions/formula/symbols.h>

#include <algorithm>
#include <map>

namespace Corvane::Companion {
namespace {

// Answers, for a command name, which sign, function or space it stands for. Each of the three
// public functions has its own table, and no name stands in two of them, so a caller may ask in
// any order. The two maps are built on the first call and only read afterwards, and both are
// searched here; a name that isn't found gives an empty optional, not an error.
template <class Value>
std::optional<Value> Find(const std::map<std::wstring, Value>& table, const std::wstring& command) {
    const auto found = table.find(command);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

// Case counts: "gamma" gives γ and "Gamma" gives Γ. Several names may share a sign, as "le" and
// "leq" do.
std::optional<wchar_t> SymbolNamed(const std::wstring& command) {
    static const std::map<std::wstring, wchar_t> symbols = {
        {L"alpha", L'α'},      {L"beta", L'β'},   {L"gamma", L'γ'},   {L"delta", L'δ'},  {L"epsilon", L'ε'},
        {L"varepsilon", L'ε'}, {L"zeta", L'ζ'},   {L"eta", L'η'},     {L"theta", L'θ'},  {L"iota", L'ι'},
        {L"kappa", L'κ'},      {L"lambda", L'λ'}, {L"mu", L'μ'},      {L"nu", L'ν'},     {L"xi", L'ξ'},
        {L"pi", L'π'},         {L"rho", L'ρ'},    {L"sigma", L'σ'},   {L"tau", L'τ'},    {L"upsilon", L'υ'},
        {L"phi", L'φ'},        {L"varphi", L'φ'}, {L"chi", L'χ'},     {L"psi", L'ψ'},    {L"omega", L'ω'},
        {L"Gamma", L'Γ'},      {L"Delta", L'Δ'},  {L"Theta", L'Θ'},   {L"Lambda", L'Λ'}, {L"Xi", L'Ξ'},
        {L"Pi", L'Π'},         {L"Sigma", L'Σ'},  {L"Upsilon", L'Υ'}, {L"Phi", L'Φ'},    {L"Psi", L'Ψ'},
        {L"Omega", L'Ω'},      {L"times", L'×'},  {L"div", L'÷'},     {L"pm", L'±'},     {L"cdot", L'·'},
        {L"le", L'≤'},         {L"leq", L'≤'},    {L"ge", L'≥'},      {L"geq", L'≥'},    {L"ne", L'≠'},
        {L"neq", L'≠'},        {L"approx", L'≈'}, {L"to", L'→'},      {L"infty", L'∞'},  {L"sum", L'∑'},
        {L"prod", L'∏'},       {L"int", L'∫'},    {L"degree", L'°'},  {L"dots", L'…'},   {L"{", L'{'},
        {L"}", L'}'},          {L"%", L'%'},      {L"_", L'_'},
    };
    return Find(symbols, command);
}

bool IsFunction(const std::wstring& command) {
    constexpr const wchar_t* Functions[] = {L"sin", L"cos", L"tan", L"cot", L"arcsin", L"arccos", L"arctan",
                                            L"ln",  L"lg",  L"log", L"exp", L"max",    L"min"};
    // The command is a wstring, so each comparison is by content and not by pointer.
    return std::ranges::count(Functions, command) != 0;
}

// Multiply the result by the font size: "," at size 12 gives 0.17 * 12 = 2.04.
std::optional<double> SpaceNamed(const std::wstring& command) {
    static const std::map<std::wstring, double> spaces = {{L",", 0.17}, {L";", 0.28}, {L" ", 0.33}, {L"quad", 1}};
    return Find(spaces, command);
}

}  // namespace Corvane::Companion
