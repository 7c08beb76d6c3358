// The names of the built-in functions, for the layers below the engine that
// need them without its registry: the constant library refuses a constant of
// such a name. The registry checks at compile time that its rows carry
// exactly these names, in this order.
#pragma once

#include <string_view>

namespace zuvo {

inline constexpr std::u16string_view kBuiltinFunctionNames[] = {
    u"向量合并到矩阵", u"数组合并到矩阵", u"矩阵分离为向量", u"矩阵分离为数组", u"一元二次方程根", u"多维函数差值", u"正态线性插值", u"圆滑线性插值",
    u"多维函数值", u"反双曲正弦", u"反双曲余弦", u"反双曲正切", u"反双曲余切", u"反双曲正割", u"反双曲余割", u"最大公约数", u"最小公倍数",
    u"斐波那契数", u"负二项分布", u"超几何分布", u"多维积分", u"多维累加", u"函数差值", u"双曲正弦", u"双曲余弦", u"双曲正切", u"双曲余切",
    u"双曲正割", u"双曲余割", u"单位矩阵", u"老式舍入", u"向上取整", u"向下取整", u"数组合并", u"数组截取", u"数组删除", u"数组插入",
    u"数组取项", u"数组复制", u"数组反向", u"数组排序", u"温度转换", u"汉诺塔数", u"卡特兰数", u"线性插值", u"平滑过渡", u"两点分布",
    u"二项分布", u"泊松分布", u"几何分布", u"正态分布", u"均匀分布", u"指数分布", u"函数值", u"绝对值", u"反正弦", u"反余弦", u"反正切",
    u"反余切", u"反正割", u"反余割", u"行列式", u"取小数", u"最大值", u"最小值", u"平均数", u"平均值", u"标准差", u"组合数", u"排列数",
    u"随机数", u"平方根", u"立方根", u"导数", u"积分", u"累加", u"正弦", u"余弦", u"正切", u"余切", u"正割", u"余割", u"转置",
    u"求逆", u"伴随", u"相反", u"取整", u"舍入", u"方差", u"平方", u"立方", u"对数", u"单利", u"复利", u"折扣",
};

constexpr bool IsBuiltinFunctionName(std::u16string_view name) {
  for (std::u16string_view n : kBuiltinFunctionNames)
    if (n == name) return true;
  return false;
}

}  // namespace zuvo
