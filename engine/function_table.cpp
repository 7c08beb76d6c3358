/*
 * Holds the table of built-in functions and the lookups over it. Each row, built by a small
 * constexpr helper, gives a name, whether it is an ordinary call or a formula function, how its
 * arguments are read and counted with the messages for wrong counts, and the routine that runs it.
 * Two compile-time checks keep the rows ordered from longer names to shorter and identical in
 * order to the name list in base/function_names.h. Lookups scan the rows in order: by the text
 * before a bracket, by exact name, or by alias; formula rows also tell which arguments are bound
 * variables.
 */
#include "engine/function_table.h"

#include <algorithm>
#include <bitset>

#include "base/function_names.h"
#include "text/text_routines.h"

#include "engine/formula_calls.h"
#include "library/calls.h"

namespace zuvo {
namespace {

// Upper argument count given to every Ruled and List row.
constexpr std::size_t kList = kMaxListArguments;

// Count rules of the functions whose argument counts have several messages.
std::u16string_view TwoFormCount(std::u16string_view message, std::size_t n) {
  // Only a count above 2 gets the message; up to 2 the view is empty, so n = 2 (the two-vector
  // form) gets none and n = 3 gets the message.
  return n > 2 ? message : std::u16string_view();
}
// Defines one count rule per trigonometric name; adjacent literals join the name into the message,
// so TRIG_RULE(SineCount, "正弦") returns the 正弦(x1,x2) message for n > 2.
#define TRIG_RULE(fn, name)                                                           \
  std::u16string_view fn(std::size_t n) {                                             \
    return TwoFormCount(u"" name u"(x1,x2)的输入参数太多了，只需要两个输入参数！", n); \
  }
// SineCount through CschCount each back the Ruled row of the same function further down.
TRIG_RULE(SineCount, "正弦")
TRIG_RULE(CosineCount, "余弦")
TRIG_RULE(TangentCount, "正切")
TRIG_RULE(CotangentCount, "余切")
TRIG_RULE(SecantCount, "正割")
TRIG_RULE(CosecantCount, "余割")
TRIG_RULE(SinhCount, "双曲正弦")
TRIG_RULE(CoshCount, "双曲余弦")
TRIG_RULE(TanhCount, "双曲正切")
TRIG_RULE(CothCount, "双曲余切")
TRIG_RULE(SechCount, "双曲正割")
TRIG_RULE(CschCount, "双曲余割")
#undef TRIG_RULE

std::u16string_view QuadraticCount(std::size_t n) {
  // Counts 1 and 3, the two forms the empty message names, get no message; 2 gets the array form's
  // message and 4 or more the coefficient form's.
  if (n == 2) return u"一元二次方程根({...})需要正好一个参数，现在的参数太多了！";
  if (n >= 4) return u"一元二次方程根(系数1,系数2，常数)需要正好一个参数，现在的参数太多了！";
  return {};
}

std::u16string_view RandomCount(std::size_t n) {
  // Each too-large count gets the message of the largest form below it: 2 for the one-argument
  // form, 4 for the three-argument one, 6 and up for the five-argument one; 1, 3 and 5 fall
  // through with no message.
  if (n >= 6) return u"随机数(长,宽,最小数,最大数,整数或实数)必须有5个参数，现在的参数数量太多了！";
  if (n == 4) return u"随机数(长,宽,整数或实数)必须有3个参数，现在的参数数量太多了！";
  if (n == 2) return u"随机数(整数或实数)必须有1个参数，现在的参数数量太多了！";
  return {};
}

// Shorthands for the rows: calls whose argument text is read whole, cut into
// a fixed range of arguments, counted by a rule of their own, or a list; and
// formula functions.
constexpr BuiltinFunction Whole(std::u16string_view name, std::u16string_view reading, std::u16string_view empty,
                                Operation op) {
  // Whole rows: argument text taken whole, exactly one argument, no count messages and no rule.
  return {name, FunctionKind::kCall, true, reading, 1, 1, empty, {}, {}, nullptr, op, nullptr, 0, 0, {}};
}
constexpr BuiltinFunction Cut(std::u16string_view name, std::u16string_view reading, std::size_t min,
                              std::size_t max, std::u16string_view empty, std::u16string_view many,
                              std::u16string_view few, Operation op) {
  // Cut rows: arguments counted within min and max, with separate messages for too many and too
  // few; 两点分布 passes {} for too few.
  return {name, FunctionKind::kCall, false, reading, min, max, empty, many, few, nullptr, op, nullptr, 0, 0, {}};
}
constexpr BuiltinFunction Ruled(std::u16string_view name, std::u16string_view reading, std::u16string_view empty,
                                CountRule rule, Operation op) {
  // Ruled rows: any count from 1 to kList, with the rule deciding which counts get a message.
  return {name, FunctionKind::kCall, false, reading, 1, kList, empty, {}, {}, rule, op, nullptr, 0, 0, {}};
}
constexpr BuiltinFunction List(std::u16string_view name, std::u16string_view empty, Operation op) {
  // List rows: 1 to kList arguments with one fixed reading and no count messages.
  return {name, FunctionKind::kCall, false, u"e", 1, kList, empty, {}, {}, nullptr, op, nullptr, 0, 0, {}};
}
constexpr BuiltinFunction Formula(std::u16string_view name, std::u16string_view empty, FormulaRun run,
                                  std::size_t variable_stride = 0, std::size_t trailing = 0) {
  // Formula rows take no operation and no counts; variable_stride and trailing feed
  // BoundVariables. With stride 0 (函数值) only the second argument is a variable; with stride 2
  // (多维函数值) every second argument from there is, so f,x,1,y,2 binds x and y; trailing arguments at
  // the end are never variables.
  return {name, FunctionKind::kFormula, false, u"r", 0, 0, empty, {}, {}, nullptr, nullptr, run, variable_stride,
          trailing, {}};
}

// Rows run from longer names to shorter, so MatchFunction, taking the first hit, reads 反双曲正弦( as
// 反双曲正弦 rather than 双曲正弦 or 正弦, which end the same way. A new row belongs in the group of its name
// length, and its name must go at the same index in kBuiltinFunctionNames. 平均数 and 平均值 share
// CallMean.
constexpr BuiltinFunction kTable[] = {
    // Seven characters
    List(u"向量合并到矩阵", u"向量合并到矩阵(<...>,...,<...>)必须有至少一个参数！", CallVectorsToMatrix)
        .Named({u"向量合并到矩阵(<...>,...,<...>)", u"", u"xianglianghebingdaojuzhen", u"", u"向量合并到矩阵(<...>,...,<...>)"}),
    List(u"数组合并到矩阵", u"数组合并到矩阵({...},...,{...})必须有至少一个参数！", CallArraysToMatrix)
        .Named({u"数组合并到矩阵({...},...,{...})", u"", u"shuzuhebingdaojuzhen", u"", u"数组合并到矩阵({...},...,{...})"}),
    Cut(u"矩阵分离为向量", u"e", 2, 2, u"矩阵分离为向量([...],基准列)必须有两个参数作为输入参数！",
        u"矩阵分离为向量([...],基准列)必须有两个参数作为输入参数，现在的输入参数太多了！",
        u"矩阵分离为向量([...],基准列)必须有两个参数作为输入参数，现在的输入参数太少了！", CallColumnOfMatrix)
        .Named({u"矩阵分离为向量([...],基准列)", u"", u"juzhenfenliweixiangliang", u"", u"矩阵分离为向量([...],基准列)"}),
    Cut(u"矩阵分离为数组", u"e", 2, 2, u"矩阵分离为数组([...],基准行)必须有两个参数作为输入参数！",
        u"矩阵分离为数组([...],基准行)必须有两个参数作为输入参数，现在的输入参数太多了！",
        u"矩阵分离为数组([...],基准行)必须有两个参数作为输入参数，现在的输入参数太少了！", CallRowOfMatrix)
        .Named({u"矩阵分离为数组([...],基准行)", u"", u"juzhenfenliweishuzu", u"", u"矩阵分离为数组([...],基准行)"}),
    Ruled(u"一元二次方程根", u"e", u"一元二次方程根(系数1,系数2,常数/{...})必须输入一个或三个参数！", QuadraticCount,
          CallQuadraticRoots)
        .Named({u"一元二次方程根(系数1,系数2,常数)", u"一元二次方程根({...})", u"yiyuanercifangchenggen", u"", u"一元二次方程根(系数1,系数2,常数)、一元二次方程根({...})"}),
    // Six characters
    Formula(u"多维函数差值", u"多维函数差值(公式,代数符号1,值1-1，值1-2,...,代数符号n,值n-1,值n-2)需要至少4个参数！", RunMultiFunctionDifference, 3)
        .Named({u"多维函数差值(公式,代数符号1,值1-1,值1-2,...,代数符号n,值n-1,值n-2)", u"", u"duoweihanshuchazhi", u"", u"多维函数差值(公式,代数符号1,值1-1,值1-2,...,代数符号n,值n-1,值n-2)"}),
    Cut(u"正态线性插值", u"e", 3, 3, u"正态线性插值(左向量,右向量,取值权重)必须有正好三个输入参数！",
        u"正态线性插值(左向量,右向量,取值权重)必须有正好三个输入参数，现在的输入参数太多了！",
        u"正态线性插值(左向量,右向量,取值权重)必须有正好三个输入参数，现在的输入参数太少了！", CallNormalizedLerp)
        .Named({u"正态线性插值(左向量,右向量,取值权重)", u"", u"zhengtaixianxingchazhi", u"nlerp", u"正态线性插值(左向量,右向量,取值权重)"}),
    Cut(u"圆滑线性插值", u"e", 3, 3, u"圆滑线性插值(左向量,右向量,取值权重)必须有正好三个输入参数！",
        u"圆滑线性插值(左向量,右向量,取值权重)必须有正好三个输入参数，现在的输入参数太多了！",
        u"圆滑线性插值(左向量,右向量,取值权重)必须有正好三个输入参数，现在的输入参数太少了！", CallSphericalLerp)
        .Named({u"圆滑线性插值(左向量,右向量,取值权重)", u"", u"yuanhuaxianxingchazhi", u"slerp", u"圆滑线性插值(左向量,右向量,取值权重)"}),
    // Five characters
    Formula(u"多维函数值", u"多维函数值(公式,代数符号1,值1,...,代数符号n,值n)需要至少3个参数！", RunMultiFunctionValue, 2)
        .Named({u"多维函数值(公式,代数符号1,值1,...,代数符号n,值n)", u"", u"duoweihanshuzhi", u"", u"多维函数值(公式,代数符号1,值1,...,代数符号n,值n)"}),
    Whole(u"反双曲正弦", u"e", u"反双曲正弦(x)必须有一个输入参数！", CallInverseHyperbolicSine)
        .Named({u"反双曲正弦(x)", u"", u"fanshuangquzhengxian", u"asinh,arsinh,arcsinh", u"反双曲正弦(x)"}),
    Whole(u"反双曲余弦", u"e", u"反双曲余弦(x)必须有一个输入参数！", CallInverseHyperbolicCosine)
        .Named({u"反双曲余弦(x)", u"", u"fanshuangquyuxian", u"acosh,arcosh,arccosh", u"反双曲余弦(x)"}),
    Whole(u"反双曲正切", u"e", u"反双曲正切(x)必须有一个输入参数！", CallInverseHyperbolicTangent)
        .Named({u"反双曲正切(x)", u"", u"fanshuangquzhengqie", u"atanh,artanh,arctanh", u"反双曲正切(x)"}),
    Whole(u"反双曲余切", u"e", u"反双曲余切(x)必须有一个输入参数！", CallInverseHyperbolicCotangent)
        .Named({u"反双曲余切(x)", u"", u"fanshuangquyuqie", u"acoth,arcoth,arccoth", u"反双曲余切(x)"}),
    Whole(u"反双曲正割", u"e", u"反双曲正割(x)必须有一个输入参数！", CallInverseHyperbolicSecant)
        .Named({u"反双曲正割(x)", u"", u"fanshuangquzhengge", u"asech,arsech,arcsech", u"反双曲正割(x)"}),
    Whole(u"反双曲余割", u"e", u"反双曲余割(x)必须有一个输入参数！", CallInverseHyperbolicCosecant)
        .Named({u"反双曲余割(x)", u"", u"fanshuangquyuge", u"acsch,arcsch,arccsch", u"反双曲余割(x)"}),
    List(u"最大公约数", u"最大公约数(x1,...,xn或{...})必须有至少一个输入参数！", CallGreatestCommonDivisor)
        .Named({u"最大公约数(x1,...,xn)", u"最大公约数({...})", u"zuidagongyueshu", u"gcd", u"最大公约数(x1,...,xn或{...})"}),
    List(u"最小公倍数", u"最小公倍数(x1,...,xn或{...})必须有至少一个输入参数！", CallLeastCommonMultiple)
        .Named({u"最小公倍数(x1,...,xn)", u"最小公倍数({...})", u"zuixiaogongbeishu", u"lcm", u"最小公倍数(x1,...,xn或{...})"}),
    Whole(u"斐波那契数", u"e", u"斐波那契数(x)需要且仅需要一个参数！", CallFibonacci)
        .Named({u"斐波那契数(x)", u"", u"feibonaqishu", u"fib", u"斐波那契数(x)"}),
    Cut(u"负二项分布", u"e", 2, 3, u"负二项分布(总数,概率/x,总数,概率)至少必须有两个输入参数！",
        u"负二项分布(x,总数,概率)最多有三个输入参数，现在的输入参数太多了！",
        u"负二项分布(总数,概率)最少有两个输入参数，现在的输入参数太少了！", CallNegativeBinomial)
        .Named({u"负二项分布(x,总数,概率)", u"负二项分布(总数,概率)", u"fuerxiangfenbu", u"", u"负二项分布(总数,概率)、负二项分布(x,总数,概率)"}),
    Cut(u"超几何分布", u"e", 4, 4, u"超几何分布(x,取数据数量,总量,为0的数据总量)必须有正好四个参数！",
        u"超几何分布(x,取数据数量,总量,为0的数据总量)必须有正好四个参数，现在的参数太多了！",
        u"超几何分布(x,取数据数量,总量,为0的数据总量)必须有正好四个参数，现在的参数太少了！", CallHypergeometric)
        .Named({u"超几何分布(x,取数据数量,总量,为0的数据总量)", u"", u"chaojihefenbu", u"", u"超几何分布(x,取数据数量,总量,为0的数据总量)"}),
    // Four characters
    Formula(u"多维积分", u"多维积分(公式,代数1,左值1,右值1,...,代数n,左值n,右值n,精度)必须填入至少五个输入参数！", RunMultiIntegral, 3, 1)
        .Named({u"多维积分(公式,代数1,左值1,右值1,...,代数n,左值n,右值n,精度)", u"", u"duoweijifen", u"", u"多维积分(公式,代数1,左值1,右值1,...,代数n,左值n,右值n,精度)"}),
    Formula(u"多维累加", u"多维累加(公式,代数符号1,左值1,右值1,...代数符号n,左值n,右值n)必须填入至少4个参数！", RunMultiSum, 3)
        .Named({u"多维累加(公式,代数符号1,左值1,右值1,...,代数符号n,左值n,右值n)", u"", u"duoweileijia", u"", u"多维累加(公式,代数符号1,左值1,右值1,...,代数符号n,左值n,右值n)"}),
    Formula(u"函数差值", u"函数差值(公式,代数符号,参数1,参数2)需要4个参数！", RunFunctionDifference)
        .Named({u"函数差值(公式,代数符号,参数1,参数2)", u"", u"hanshuchazhi", u"", u"函数差值(公式,代数符号,参数1,参数2)"}),
    Ruled(u"双曲正弦", u"e", u"双曲正弦(x)必须有一个输入参数！", SinhCount, CallHyperbolicSine)
        .Named({u"双曲正弦(x)", u"双曲正弦(<向量1>,<向量2>)", u"shuangquzhengxian", u"sinh", u"双曲正弦(x)、双曲正弦(<向量1>,<向量2>)"}),
    Ruled(u"双曲余弦", u"e", u"双曲余弦(x)必须有一个输入参数！", CoshCount, CallHyperbolicCosine)
        .Named({u"双曲余弦(x)", u"双曲余弦(<向量1>,<向量2>)", u"shuangquyuxian", u"cosh", u"双曲余弦(x)、双曲余弦(<向量1>,<向量2>)"}),
    Ruled(u"双曲正切", u"e", u"双曲正切(x)必须有一个输入参数！", TanhCount, CallHyperbolicTangent)
        .Named({u"双曲正切(x)", u"双曲正切(<向量1>,<向量2>)", u"shuangquzhengqie", u"tanh", u"双曲正切(x)、双曲正切(<向量1>,<向量2>)"}),
    Ruled(u"双曲余切", u"e", u"双曲余切(x)必须有一个输入参数！", CothCount, CallHyperbolicCotangent)
        .Named({u"双曲余切(x)", u"双曲余切(<向量1>,<向量2>)", u"shuangquyuqie", u"coth", u"双曲余切(x)、双曲余切(<向量1>,<向量2>)"}),
    Ruled(u"双曲正割", u"e", u"双曲正割(x)必须有一个输入参数！", SechCount, CallHyperbolicSecant)
        .Named({u"双曲正割(x)", u"双曲正割(<向量1>,<向量2>)", u"shuangquzhengge", u"sech", u"双曲正割(x)、双曲正割(<向量1>,<向量2>)"}),
    Ruled(u"双曲余割", u"e", u"双曲余割(x)必须有一个输入参数！", CschCount, CallHyperbolicCosecant)
        .Named({u"双曲余割(x)", u"双曲余割(<向量1>,<向量2>)", u"shuangquyuge", u"csch", u"双曲余割(x)、双曲余割(<向量1>,<向量2>)"}),
    Whole(u"单位矩阵", u"e", u"单位矩阵(x)必须有一个输入参数！", CallIdentityMatrix)
        .Named({u"单位矩阵(x)", u"", u"danweijuzhen", u"identity", u"单位矩阵(x)"}),
    Cut(u"老式舍入", u"e", 2, 2, u"老式舍入(x1,x2)必须有两个输入参数！",
        u"老式舍入(x1,x2)必须有两个参数，不能有两个以上的输入参数！",
        u"老式舍入(x1,x2)必须有两个参数，不能只有一个输入参数！", CallOldStyleRound)
        .Named({u"老式舍入(x1,x2)", u"", u"laoshisheru", u"", u"老式舍入(x1,x2)"}),
    Whole(u"向上取整", u"e", u"向上取整(x)必须有一个输入参数！", CallCeiling)
        .Named({u"向上取整(x)", u"", u"xiangshangquzheng", u"ceil", u"向上取整(x)"}),
    Whole(u"向下取整", u"e", u"向下取整(x)必须有一个输入参数！", CallFloor)
        .Named({u"向下取整(x)", u"", u"xiangxiaquzheng", u"floor", u"向下取整(x)"}),
    List(u"数组合并", u"数组合并({...},...,{...})必须有至少一个输入参数！", CallArrayConcat)
        .Named({u"数组合并({...},...,{...})", u"", u"shuzuhebing", u"concat", u"数组合并({...},...,{...})"}),
    Cut(u"数组截取", u"e", 3, 3, u"数组截取({...},x1,x2)必须有三个输入参数！",
        u"数组截取({...},x1,x2)必须有三个输入参数，现在填入的参数太多了！",
        u"数组截取({...},x1,x2)必须有三个输入参数，现在填入的参数太少了！", CallArraySlice)
        .Named({u"数组截取({...},x1,x2)", u"", u"shuzujiequ", u"slice", u"数组截取({...},x1,x2)"}),
    Cut(u"数组删除", u"e", 3, 3, u"数组删除({...},x1,x2)必须有三个输入参数！",
        u"数组删除({...},x1,x2)必须有三个输入参数，现在填入的参数太多了！",
        u"数组删除({...},x1,x2)必须有三个输入参数，现在填入的参数太少了！", CallArrayDelete)
        .Named({u"数组删除({...},x1,x2)", u"", u"shuzushanchu", u"", u"数组删除({...},x1,x2)"}),
    Cut(u"数组插入", u"e", 3, 3, u"数组插入({...},x,{...})必须有三个输入参数！",
        u"数组插入({...},x,{...})必须有三个输入参数，现在填入的参数太多了！",
        u"数组插入({...},x,{...})必须有三个输入参数，现在填入的参数太少了！", CallArrayInsert)
        .Named({u"数组插入({...},x,{...})", u"", u"shuzucharu", u"insert", u"数组插入({...},x,{...})"}),
    Cut(u"数组取项", u"e", 2, 2, u"数组取项({...},x)必须有两个输入参数！",
        u"数组取项({...},x)必须有两个输入参数，现在的输入参数太多了！",
        u"数组取项({...},x)必须有两个输入参数，现在的输入参数太少了！", CallArrayItem)
        .Named({u"数组取项({...},x)", u"", u"shuzuquxiang", u"", u"数组取项({...},x)"}),
    Cut(u"数组复制", u"e", 3, 3, u"数组复制({...},x1,x2)必须有三个输入参数！",
        u"数组复制({...},x1,x2)必须有三个输入参数，现在填入的参数太多了！",
        u"数组复制({...},x1,x2)必须有三个输入参数，现在填入的参数太少了！", CallArrayCopy)
        .Named({u"数组复制({...},x1,x2)", u"", u"shuzufuzhi", u"", u"数组复制({...},x1,x2)"}),
    Whole(u"数组反向", u"e", u"数组反向({...})必须有一个输入参数！", CallArrayReverse)
        .Named({u"数组反向({...})", u"", u"shuzufanxiang", u"reverse", u"数组反向({...})"}),
    Cut(u"数组排序", u"er", 2, 2, u"数组排序({...},是/否或真/假)必须有两个输入参数！",
        u"数组排序({...},是/否或真/假)必须有两个输入参数，现在的输入参数太多了！",
        u"数组排序({...},是/否或真/假)必须有两个输入参数，现在的输入参数太少了！", CallArraySort)
        .Named({u"数组排序({...},是/否或真/假)", u"", u"shuzupaixu", u"sort", u"数组排序({...},是否升序)"}),
    Cut(u"温度转换", u"rre", 3, 3,
        u"温度转换(摄氏度/华氏度/开尔文/兰金,摄氏度/华氏度/开尔文/兰金,x)需要三个输入参数！",
        u"温度转换(摄氏度/华氏度/开尔文/兰金,摄氏度/华氏度/开尔文/兰金,x)需要三个输入参数，现在的输入参数太多了！",
        u"温度转换(摄氏度/华氏度/开尔文/兰金,摄氏度/华氏度/开尔文/兰金,x)需要三个输入参数，现在的输入参数太少了！",
        CallConvertTemperature)
        .Named({u"温度转换(摄氏度/华氏度/开尔文/兰金,摄氏度/华氏度/开尔文/兰金,x)", u"", u"wenduzhuanhuan", u"", u"温度转换(原温度类型,转换温度类型,x)"}),
    Whole(u"汉诺塔数", u"e", u"汉诺塔数(x)需要且仅需要一个参数！", CallHanoi)
        .Named({u"汉诺塔数(x)", u"", u"hannuotashu", u"hanoi", u"汉诺塔数(x)"}),
    Whole(u"卡特兰数", u"e", u"卡特兰数(x)需要且仅需要一个参数！", CallCatalan)
        .Named({u"卡特兰数(x)", u"", u"katelanshu", u"catalan", u"卡特兰数(x)"}),
    Cut(u"线性插值", u"e", 3, 3, u"线性插值(左值,右值,取值权重)必须要正好三个输入参数！",
        u"线性插值(左值,右值,取值权重)必须要正好三个输入参数，现在输入参数太多了！",
        u"线性插值(左值,右值,取值权重)必须要正好三个输入参数，现在输入参数太少了！", CallLerp)
        .Named({u"线性插值(左值,右值,取值权重)", u"", u"xianxingchazhi", u"lerp", u"线性插值(左值,右值,取值权重)"}),
    Cut(u"平滑过渡", u"eeer", 4, 4, u"平滑过渡(左值,右值,取值权重,选用版本)必须要正好四个输入参数！",
        u"平滑过渡(左值,右值,取值权重,选用版本)必须要正好四个输入参数，现在输入参数太多了！",
        u"平滑过渡(左值,右值,取值权重,选用版本)必须要正好四个输入参数，现在输入参数太少了！", CallSmoothStep)
        .Named({u"平滑过渡(左值,右值,取值权重,选用版本)", u"", u"pinghuaguodu", u"smoothstep", u"平滑过渡(左值,右值,取值权重,选用版本)"}),
    Cut(u"两点分布", u"e", 1, 2, u"两点分布(概率/x,概率)必须至少有一个输入参数！",
        u"两点分布(x,概率)最多需要两个输入参数，现在的输入参数太多了！", {}, CallTwoPoint)
        .Named({u"两点分布(x,概率)", u"两点分布(概率)", u"liangdianfenbu", u"", u"两点分布(概率)、两点分布(x,概率)"}),
    Cut(u"二项分布", u"e", 2, 3, u"二项分布(总数,概率/x,总数,概率)必须输入至少两个参数！",
        u"二项分布(x,总数,概率)必须输入正好三个参数，现在的输入参数太多了！",
        u"二项分布(总数,概率)必须输入正好两个参数，现在的输入参数太少了！", CallBinomial)
        .Named({u"二项分布(x,总数,概率)", u"二项分布(总数,概率)", u"erxiangfenbu", u"", u"二项分布(总数,概率)、二项分布(x,总数,概率)"}),
    Cut(u"泊松分布", u"e", 2, 2, u"泊松分布(x,事件平均发生次数)必须有正好两个输入参数！",
        u"泊松分布(x,事件平均发生次数)必须有正好两个输入参数，现在的输入参数太多了！",
        u"泊松分布(x,事件平均发生次数)必须有正好两个输入参数，现在的输入参数太少了！", CallPoisson)
        .Named({u"泊松分布(x,事件平均发生次数)", u"", u"bosongfenbu", u"", u"泊松分布(x,平均发生次数)"}),
    Cut(u"几何分布", u"e", 2, 2, u"几何分布(x,概率)必须有正好两个输入参数！",
        u"几何分布(x,概率)必须有正好两个输入参数，现在的参数太多了！",
        u"几何分布(x,概率)必须有正好两个输入参数，现在的参数太少了！", CallGeometric)
        .Named({u"几何分布(x,概率)", u"", u"jihefenbu", u"", u"几何分布(x,概率)"}),
    Cut(u"正态分布", u"e", 3, 3, u"正态分布(x,位置参数,离散程度)需要正好3个输入参数！",
        u"正态分布(x,位置参数,离散程度)需要正好3个输入参数，现在的输入参数太多了！",
        u"正态分布(x,位置参数,离散程度)需要正好3个输入参数，现在的输入参数太少了！", CallNormal)
        .Named({u"正态分布(x,位置参数,离散程度)", u"", u"zhengtaifenbu", u"", u"正态分布(x,位置参数,离散程度)"}),
    Cut(u"均匀分布", u"e", 3, 3, u"均匀分布(x,左边界,右边界)必须有正好三个输入参数！",
        u"均匀分布(x,左边界,右边界)必须有正好三个输入参数，现在输入参数太多了！",
        u"均匀分布(x,左边界,右边界)必须有正好三个输入参数，现在输入参数太少了！", CallUniform)
        .Named({u"均匀分布(x,左边界,右边界)", u"", u"junyunfenbu", u"", u"均匀分布(x,左边界,右边界)"}),
    Cut(u"指数分布", u"e", 2, 2, u"指数分布(x,衰减系数)必须正好有两个输入参数！",
        u"指数分布(x,衰减系数)必须正好有两个输入参数，现在的输入参数太多了！",
        u"指数分布(x,衰减系数)必须正好有两个输入参数，现在的输入参数太少了！", CallExponential)
        .Named({u"指数分布(x,衰减系数)", u"", u"zhishufenbu", u"", u"指数分布(x,衰减系数)"}),
    // Three characters
    Formula(u"函数值", u"函数值(公式,代数符号,参数)需要3个参数！", RunFunctionValue)
        .Named({u"函数值(公式,代数符号,参数)", u"", u"hanshuzhi", u"", u"函数值(公式,代数符号,参数)"}),
    Whole(u"绝对值", u"e", u"绝对值(x)必须有一个输入参数！", CallAbsoluteValue)
        .Named({u"绝对值(x)", u"", u"jueduizhi", u"abs", u"绝对值(x)"}),
    Whole(u"反正弦", u"e", u"反正弦(x)必须有一个输入参数！", CallArcSine)
        .Named({u"反正弦(x)", u"", u"fanzhengxian", u"asin,arcsin", u"反正弦(x)"}),
    Whole(u"反余弦", u"e", u"反余弦(x)必须有一个输入参数！", CallArcCosine)
        .Named({u"反余弦(x)", u"", u"fanyuxian", u"acos,arccos", u"反余弦(x)"}),
    Whole(u"反正切", u"e", u"反正切(x)必须有一个输入参数！", CallArcTangent)
        .Named({u"反正切(x)", u"", u"fanzhengqie", u"atan,arctan", u"反正切(x)"}),
    Whole(u"反余切", u"e", u"反余切(x)必须有一个输入参数！", CallArcCotangent)
        .Named({u"反余切(x)", u"", u"fanyuqie", u"acot,arccot", u"反余切(x)"}),
    Whole(u"反正割", u"e", u"反正割(x)必须有一个输入参数！", CallArcSecant)
        .Named({u"反正割(x)", u"", u"fanzhengge", u"asec,arcsec", u"反正割(x)"}),
    Whole(u"反余割", u"e", u"反余割(x)必须有一个输入参数！", CallArcCosecant)
        .Named({u"反余割(x)", u"", u"fanyuge", u"acsc,arccsc", u"反余割(x)"}),
    Whole(u"行列式", u"e", u"行列式(x)必须有一个输入参数！", CallDeterminant)
        .Named({u"行列式(x)", u"", u"hanglieshi", u"det", u"行列式(x)"}),
    Whole(u"取小数", u"e", u"取小数(x)必须有一个输入参数！", CallFractionalPart)
        .Named({u"取小数(x)", u"", u"quxiaoshu", u"frac", u"取小数(x)"}),
    List(u"最大值", u"最大值(x1,...,xn或{...})必须有至少一个参数！", CallMaximum)
        .Named({u"最大值(x1,...,xn)", u"最大值({...})", u"zuidazhi", u"max", u"最大值(x1,...,xn或{...})"}),
    List(u"最小值", u"最小值(x1,...,xn或{...})必须有至少一个参数！", CallMinimum)
        .Named({u"最小值(x1,...,xn)", u"最小值({...})", u"zuixiaozhi", u"min", u"最小值(x1,...,xn或{...})"}),
    List(u"平均数", u"平均数(x1,...,xn或{...})必须有至少一个参数！", CallMean)
        .Named({u"平均数(x1,...,xn)", u"平均数({...})", u"pingjunshu", u"mean,avg", u"平均值(x1,...,xn或{...})"}),
    List(u"平均值", u"平均值(x1,...,xn或{...})必须有至少一个参数！", CallMean)
        .Named({u"平均值(x1,...,xn)", u"平均值({...})", u"pingjunzhi", u"", u"平均值(x1,...,xn或{...})"}),
    List(u"标准差", u"标准差(x1,...,xn或{...})必须有至少一个参数！", CallStandardDeviation)
        .Named({u"标准差(x1,...,xn)", u"标准差({...})", u"biaozhuncha", u"std", u"标准差(x1,...,xn或{...})"}),
    Cut(u"组合数", u"e", 2, 2, u"组合数(x1,x2)必须至少有两个输入参数！",
        u"组合数(x1,x2)必须至少有两个输入参数，现在的输入参数太多了！",
        u"组合数(x1,x2)必须至少有两个输入参数，现在的输入参数太少了！", CallCombinations)
        .Named({u"组合数(x1,x2)", u"", u"zuheshu", u"comb,ncr", u"组合数(x1,x2)"}),
    Cut(u"排列数", u"e", 2, 2, u"排列数(x1,x2)必须至少有两个输入参数！",
        u"排列数(x1,x2)必须至少有两个输入参数，现在的输入参数太多了！",
        u"排列数(x1,x2)必须至少有两个输入参数，现在的输入参数太少了！", CallPermutations)
        .Named({u"排列数(x1,x2)", u"", u"pailieshu", u"perm,npr", u"排列数(x1,x2)"}),
    Ruled(u"随机数", u"r",
          u"随机数(整数或实数/长,宽,整数或实数/长,宽,最小数,最大数,整数或实数)必须有1个或3个或5个输入参数！",
          RandomCount, CallRandom)
        .Named({u"随机数(整数或实数)", u"随机数(长,宽,整数或实数) | 随机数(长,宽,最小数,最大数,整数或实数)", u"suijishu", u"rand", u"随机数(整数或实数)、随机数(长,宽,整数或实数)、随机数(长,宽,最小数,最大数,整数或实数)"}),
    Whole(u"平方根", u"e", u"平方根(x)必须有一个输入参数！", CallSquareRoot)
        .Named({u"平方根(x)", u"", u"pingfanggen", u"sqrt", u"平方根(x)"}),
    Whole(u"立方根", u"e", u"立方根(x)必须有一个输入参数！", CallCubeRoot)
        .Named({u"立方根(x)", u"", u"lifanggen", u"cbrt", u"立方根(x)"}),
    // Two characters
    Formula(u"导数", u"导数(公式,代数符号,代数值,精度)需要正好4个参数才能计算！", RunDerivative)
        .Named({u"导数(公式,代数符号,代数值,精度)", u"", u"daoshu", u"diff", u"导数(公式,代数符号,代数值,精度)"}),
    Formula(u"积分", u"积分(公式,代数符号,开始端,结束端,精度)需要5个参数！", RunIntegral)
        .Named({u"积分(公式,代数符号,开始端,结束端,精度)", u"", u"jifen", u"integral", u"积分(公式,代数符号,开始端,结束端,精度)"}),
    Formula(u"累加", u"累加(公式,代数符号,开始端,结束端)需要4个参数！", RunSum)
        .Named({u"累加(公式,代数符号,开始端,结束端)", u"", u"leijia", u"sum", u"累加(公式,代数符号,开始端,结束端)"}),
    Ruled(u"正弦", u"e", u"正弦(x)必须有一个输入参数！", SineCount, CallSine)
        .Named({u"正弦(x)", u"正弦(<向量1>,<向量2>)", u"zhengxian", u"sin", u"正弦(x)、正弦(<向量1>,<向量2>)"}),
    Ruled(u"余弦", u"e", u"余弦(x)必须有一个输入参数！", CosineCount, CallCosine)
        .Named({u"余弦(x)", u"余弦(<向量1>,<向量2>)", u"yuxian", u"cos", u"余弦(x)、余弦(<向量1>,<向量2>)"}),
    Ruled(u"正切", u"e", u"正切(x)必须有一个输入参数！", TangentCount, CallTangent)
        .Named({u"正切(x)", u"正切(<向量1>,<向量2>)", u"zhengqie", u"tan", u"正切(x)、正切(<向量1>,<向量2>)"}),
    Ruled(u"余切", u"e", u"余切(x)必须有一个输入参数！", CotangentCount, CallCotangent)
        .Named({u"余切(x)", u"余切(<向量1>,<向量2>)", u"yuqie", u"cot", u"余切(x)、余切(<向量1>,<向量2>)"}),
    Ruled(u"正割", u"e", u"正割(x)必须有一个输入参数！", SecantCount, CallSecant)
        .Named({u"正割(x)", u"正割(<向量1>,<向量2>)", u"zhengge", u"sec", u"正割(x)、正割(<向量1>,<向量2>)"}),
    Ruled(u"余割", u"e", u"余割(x)必须有一个输入参数！", CosecantCount, CallCosecant)
        .Named({u"余割(x)", u"余割(<向量1>,<向量2>)", u"yuge", u"csc", u"余割(x)、余割(<向量1>,<向量2>)"}),
    Whole(u"转置", u"e", u"转置(x)必须填入一个参数！", CallTranspose)
        .Named({u"转置(x)", u"", u"zhuanzhi", u"transpose", u"转置(x)"}),
    Whole(u"求逆", u"e", u"求逆(x)必须填入一个参数！", CallInverse)
        .Named({u"求逆(x)", u"", u"qiuni", u"inv", u"求逆(x)"}),
    Whole(u"伴随", u"e", u"伴随(x)必须填入一个参数！", CallAdjugate)
        .Named({u"伴随(x)", u"", u"bansui", u"adj", u"伴随(x)"}),
    Whole(u"相反", u"e", u"相反(x)必须填入一个参数！", CallNegate)
        .Named({u"相反(x)", u"", u"xiangfan", u"neg", u"相反(x)"}),
    Whole(u"取整", u"e", u"取整(x)必须填入一个参数！", CallIntegerPart)
        .Named({u"取整(x)", u"", u"quzheng", u"int", u"取整(x)"}),
    Cut(u"舍入", u"e", 2, 2, u"舍入(x1,x2)必须填入两个参数！", u"舍入(x1,x2)必须填入两个参数，而不是两个以上的参数！",
        u"舍入(x1,x2)必须填入两个参数，而不是一个参数！", CallRoundToPlaces)
        .Named({u"舍入(x1,x2)", u"", u"sheru", u"round", u"舍入(x1,x2)"}),
    List(u"方差", u"方差(x1,...,xn或{...})必须有至少一个参数！", CallVariance)
        .Named({u"方差(x1,...,xn)", u"方差({...})", u"fangcha", u"var", u"方差(x1,...,xn或{...})"}),
    Whole(u"平方", u"e", u"平方(x)必须填入一个参数！", CallSquare)
        .Named({u"平方(x)", u"", u"pingfang", u"square", u"平方(x)"}),
    Whole(u"立方", u"e", u"立方(x)必须填入一个参数！", CallCube)
        .Named({u"立方(x)", u"", u"lifang", u"cube", u"立方(x)"}),
    Cut(u"对数", u"e", 2, 2, u"对数(底数,真数)必须填入两个输入参数！", u"对数(底数,真数)必须填入两个参数，现在填入的参数太多了！",
        u"对数(底数,真数)必须填入两个参数，现在填入的参数太少了！", CallLogarithm)
        .Named({u"对数(底数,真数)", u"", u"duishu", u"log,ln", u"对数(底数,真数)"}),
    Cut(u"单利", u"e", 3, 3, u"单利(本金,利率,计息期数)必须拥有正好三个参数！",
        u"单利(本金,利率,计息期数)必须拥有正好三个参数，现在的参数太多了！",
        u"单利(本金,利率,计息期数)必须拥有正好三个参数，现在的参数太少了！", CallSimpleInterest)
        .Named({u"单利(本金,利率,计息期数)", u"", u"danli", u"", u"单利(本金,利率,计息期数)"}),
    Cut(u"复利", u"e", 3, 3, u"复利(本金,利率,计息期数)必须拥有正好三个参数！",
        u"复利(本金,利率,计息期数)必须拥有正好三个参数，现在的输入参数太多了！",
        u"复利(本金,利率,计息期数)必须拥有正好三个参数，现在的输入参数太少了！", CallCompoundInterest)
        .Named({u"复利(本金,利率,计息期数)", u"", u"fuli", u"", u"复利(本金,利率,计息期数)"}),
    Cut(u"折扣", u"e", 2, 2, u"折扣(原值,现值)必须正好有两个输入参数！", u"折扣(原值,现值)必须正好有两个输入参数，现在的输入参数太多了！",
        u"折扣(原值,现值)必须正好有两个输入参数，现在的输入参数太少了！", CallDiscount)
        .Named({u"折扣(原值,现值)", u"", u"zhekou", u"", u"折扣(原值,现值)"}),
};

// Names are recognised by the text before a bracket, so a longer name must be
// tested before any shorter one it ends with.
constexpr bool LongestFirst() {
  // Equal lengths side by side pass; only a longer name right after a shorter one fails.
  for (std::size_t i = 1; i < std::size(kTable); ++i)
    if (kTable[i].name.size() > kTable[i - 1].name.size()) return false;
  return true;
}
// A misordered row stops the build instead of letting a shorter name capture a longer one's calls.
static_assert(LongestFirst(), "registry rows must run from longer names to shorter ones");

// The layers below the engine know the names from their own list.
constexpr bool SameNamesAsTheNameList() {
  // The size and each name by index must agree, so inserting a row means inserting its name at the
  // same place in the list.
  if (std::size(kTable) != std::size(kBuiltinFunctionNames)) return false;
  for (std::size_t i = 0; i < std::size(kTable); ++i)
    if (kTable[i].name != kBuiltinFunctionNames[i]) return false;
  return true;
}
// Fails the build when the two lists drift apart.
static_assert(SameNamesAsTheNameList(), "base/function_names.h must list the registry's names in its order");

// The last two characters of every formula name, and the range their last
// characters fall in: a text without any of the pairs holds no formula call,
// and most characters of a text fall outside the range at once.
struct FormulaEndings {
  // Distinct two-character endings only, compared in the order they were first met.
  std::vector<std::u16string_view> pairs;
  // Starting at 0xFFFF and 0, with no formula rows lowest stays above highest and
  // MayHoldFormulaCall skips every character.
  char16_t lowest = 0xFFFF, highest = 0;
};

// Runs once, through the static in MayHoldFormulaCall; only formula rows contribute, so a text
// holding only ordinary calls such as 正弦 never passes the pre-screen.
FormulaEndings CollectFormulaEndings() {
  FormulaEndings out;
  for (const BuiltinFunction& f : kTable) {
    if (f.kind != FunctionKind::kFormula) continue;
    // Assumes each formula name has at least two characters, as every formula row here does.
    const std::u16string_view end = f.name.substr(f.name.size() - 2);
    bool known = false;
    for (std::u16string_view e : out.pairs) known = known || e == end;
    // Shared endings are kept once: the nine formula rows here give five pairs, 差值, 数值, 积分, 累加 and
    // 导数, since 多维累加 ends like 累加 and so on.
    if (known) continue;
    out.pairs.push_back(end);
    // Only the last character bounds the range, since it is the character MayHoldFormulaCall tests
    // first.
    out.lowest = std::min(out.lowest, end[1]);
    out.highest = std::max(out.highest, end[1]);
  }
  return out;
}

}  // namespace

// The whole table in row order, longest names first.
std::span<const BuiltinFunction> Registry() { return kTable; }

// Only characters before open are read; whether text[open] is a bracket is left to the caller.
const BuiltinFunction* MatchFunction(std::u16string_view text, std::size_t open, FunctionKind kind) {
  // Most brackets follow a character that ends no name.
  static const std::bitset<0x10000> kNameEnds = [] {
    // One bit per UTF-16 code unit, set for the last character of every row's name of either kind,
    // since both kinds are matched here; built on the first call.
    std::bitset<0x10000> ends;
    for (const BuiltinFunction& f : kTable) ends.set(f.name.back());
    return ends;
  }();
  // Position 0 has nothing before it and a position past the end is out of range; open equal to
  // the size is allowed, as only text[open - 1] is read. The bit test rejects most brackets before
  // any row is compared; "正弦 (" with a space fails here, as no name ends in a space.
  if (open == 0 || open > text.size() || !kNameEnds.test(text[open - 1])) return nullptr;
  for (const BuiltinFunction& f : kTable) {
    // Rows of the other kind are skipped, so 累加( asked for as kCall gives nullptr.
    if (f.kind != kind) continue;
    const std::size_t n = f.name.size();
    // n <= open keeps open - n from wrapping. Nothing before the name is checked, so any text
    // ending in a name matches, and 向上取整( finds 向上取整 only because that row precedes 取整.
    if (n <= open && text.substr(open - n, n) == f.name) return &f;
  }
  // No row of that kind ends right before open.
  return nullptr;
}

std::vector<std::u16string_view> Aliases(const BuiltinFunction& f) {
  std::vector<std::u16string_view> out;
  // Splits the comma-separated aliases: "asin,arcsin" gives asin and arcsin; an empty list gives
  // none, and a trailing comma adds no empty entry since the rest it leaves is empty.
  for (std::u16string_view rest = f.names.aliases; !rest.empty();) {
    const auto comma = rest.find(u',');
    out.push_back(rest.substr(0, comma));
    // npos means the last alias has been taken; otherwise the rest starts after the comma.
    rest = comma == std::u16string_view::npos ? std::u16string_view() : rest.substr(comma + 1);
  }
  return out;
}

bool HasAlias(const BuiltinFunction& f, std::u16string_view name) {
  // Each alias is tried in turn; the list is split anew on every call.
  for (std::u16string_view alias : Aliases(f))
    if (EqualIgnoringAsciiCase(alias, name)) return true;
  return false;
}

const BuiltinFunction* FindFunction(std::u16string_view name) {
  // Exact match on the row name only; aliases are not consulted.
  for (const BuiltinFunction& f : kTable)
    if (f.name == name) return &f;
  return nullptr;
}

std::vector<std::u16string_view> BoundVariables(const BuiltinFunction& f, const std::vector<std::u16string>& args) {
  std::vector<std::u16string_view> names;
  // Non-formula rows, and calls with no more arguments than the trailing ones, bind nothing.
  if (f.kind != FunctionKind::kFormula || args.size() <= f.trailing_arguments) return names;
  const std::size_t end = args.size() - f.trailing_arguments;
  // Argument 0 is the formula, so variables start at 1 and repeat every stride, stopping before
  // the trailing arguments. For 多维积分 (stride 3, trailing 1) with f,x,0,1,y,0,2,0.01, end is 7 and
  // i takes 1 and 4, binding x and y.
  for (std::size_t i = 1; i < end; i += f.variable_stride) {
    // The views point into args, which must outlive the result.
    names.push_back(args[i]);
    // A stride of 0 would not advance i, so it binds just args[1].
    if (f.variable_stride == 0) break;
  }
  // Names come back in argument order, the order FormulaScopes stores them.
  return names;
}

// A cheap first filter over the raw text, used by FormulaScopes before it looks at any bracket.
bool MayHoldFormulaCall(std::u16string_view text) {
  static const FormulaEndings endings = CollectFormulaEndings();
  // Starts at 1 so each character is checked together with the one before it.
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Most characters fall outside the range and cost two comparisons.
    if (c < endings.lowest || c > endings.highest) continue;
    for (std::u16string_view e : endings.pairs)
      if (c == e[1] && text[i - 1] == e[0]) return true;
  }
  return false;
}

}  // namespace zuvo
