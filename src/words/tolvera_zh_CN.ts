<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Tolvera</name>
    <message>
        <source>mm</source>
        <translation>毫米</translation>
    </message>
    <message>
        <source>NEC-2 model (nec2c) in free space, copper tube centre lines, tube %1 mm, %2 segments; no ground, mast or coax</source>
        <translation>NEC-2 模型（nec2c），自由空间，铜管中心线，管径 %1 毫米，%2 段；未计地面、桅杆和电缆</translation>
    </message>
    <message>
        <source>SWR at %1 MHz %2, Z = %3 ohm</source>
        <translation>%1 MHz 处驻波比 %2，阻抗 %3 欧</translation>
    </message>
    <message>
        <source>lowest SWR %1 at %2 MHz</source>
        <translation>最低驻波比 %1，在 %2 MHz</translation>
    </message>
    <message>
        <source> (at the sweep&apos;s edge: the lowest lies beyond)</source>
        <translation>（扫频边缘，真正的最低点在范围之外）</translation>
    </message>
    <message>
        <source>SWR &lt;= 2 from %1 to %2 MHz</source>
        <translation>驻波比 ≤ 2：%1 – %2 MHz</translation>
    </message>
    <message>
        <source> (to the sweep&apos;s edge)</source>
        <translation>（到扫频边缘）</translation>
    </message>
    <message>
        <source>SWR &lt;= 2 nowhere in the sweep</source>
        <translation>驻波比 ≤ 2：扫频范围内没有</translation>
    </message>
    <message>
        <source>free-space gain %1 dBi (%2 dBi at the horizon)</source>
        <translation>自由空间增益 %1 dBi（水平方向 %2 dBi）</translation>
    </message>
    <message>
        <source>corrected for the tube (the formula&apos;s in brackets):</source>
        <translation>按管径修正（括号内为公式值）：</translation>
    </message>
    <message>
        <source>%1  %2 mm  (%3)</source>
        <translation>%1  %2 毫米（%3）</translation>
    </message>
    <message>
        <source>measured %1: lowest SWR %2 at %3 MHz</source>
        <translation>实测 %1：最低驻波比 %2，在 %3 MHz</translation>
    </message>
    <message>
        <source> (at the sweep&apos;s edge: sweep wider)</source>
        <translation>（扫频边缘：请扩大扫频范围）</translation>
    </message>
    <message>
        <source>measured SWR &lt;= 2 from %1 to %2 MHz</source>
        <translation>实测驻波比 ≤ 2：%1 – %2 MHz</translation>
    </message>
    <message>
        <source>measured SWR &lt;= 2 nowhere</source>
        <translation>实测驻波比 ≤ 2：没有</translation>
    </message>
    <message>
        <source>measured Z at the lowest SWR: %1 ohm</source>
        <translation>实测最低驻波比处阻抗 %1 欧</translation>
    </message>
    <message>
        <source>to reach %1 MHz: %2</source>
        <translation>剪切建议（目标 %1 MHz）：%2</translation>
    </message>
    <message>
        <source>what to cut: once the prediction is in</source>
        <translation>剪切建议：等性能预测完成后给出</translation>
    </message>
    <message>
        <source>it resonates on the target: nothing to cut</source>
        <translation>谐振已在目标频率上，无需修剪</translation>
    </message>
    <message>
        <source>cannot model it: the frequency must be positive</source>
        <translation>无法建模：频率必须是正数</translation>
    </message>
    <message>
        <source>the tube diameter must be a number above 0 (mm)</source>
        <translation>管径必须是大于 0 的数（毫米）</translation>
    </message>
    <message>
        <source>cannot model it: the lengths must satisfy 0 &lt; C &lt; B &lt; A and D &gt; 0</source>
        <translation>无法建模：尺寸须满足 0 &lt; C &lt; B &lt; A，且 D &gt; 0</translation>
    </message>
    <message>
        <source>cannot model it: the model covers %1 to %2 MHz only</source>
        <translation>无法建模：模型只计算 %1 至 %2 MHz 之间的频率</translation>
    </message>
    <message>
        <source>nec2c.exe is missing: it belongs beside tolvera.exe; install Tolvera again</source>
        <translation>找不到 nec2c.exe：它应在 tolvera.exe 旁边，请重新安装 Tolvera</translation>
    </message>
    <message>
        <source>nec2c is missing: install the nec2c package (sudo apt-get install nec2c)</source>
        <translation>找不到 nec2c：请安装 nec2c 软件包（sudo apt-get install nec2c）</translation>
    </message>
    <message>
        <source>nec2c failed: %1</source>
        <translation>nec2c 运行失败：%1</translation>
    </message>
    <message>
        <source>nec2c ran for more than %1 s and was stopped</source>
        <translation>nec2c 运行超过 %1 秒，已停止</translation>
    </message>
    <message>
        <source>nec2c&apos;s output makes no sense: %1</source>
        <translation>无法读懂 nec2c 的输出：%1</translation>
    </message>
    <message>
        <source>nec2c&apos;s output makes no sense: %1 (line %2)</source>
        <translation>无法读懂 nec2c 的输出：%1（第 %2 行）</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>%1, line %2: </source>
        <translation>%1 第 %2 行：</translation>
    </message>
    <message>
        <source>%1: </source>
        <translation>%1：</translation>
    </message>
    <message>
        <source>cannot be opened (%1)</source>
        <translation>无法打开（%1）</translation>
    </message>
    <message>
        <source>too large (%1 MB) for an analyser&apos;s sweep</source>
        <translation>文件太大（%1 MB），不像是分析仪的扫频文件</translation>
    </message>
    <message>
        <source>not a text file</source>
        <translation>不是文本文件</translation>
    </message>
    <message>
        <source>the line is too long</source>
        <translation>这一行太长</translation>
    </message>
    <message>
        <source>no option line (such as # MHz S RI R 50)</source>
        <translation>缺少选项行（# MHz S RI R 50 之类）</translation>
    </message>
    <message>
        <source>the option line is wrong: %1</source>
        <translation>选项行有误：%1</translation>
    </message>
    <message>
        <source>Touchstone has no frequency unit %1</source>
        <translation>Touchstone 没有频率单位 %1</translation>
    </message>
    <message>
        <source>only S, Y and Z parameters are read, not %1</source>
        <translation>只能读取 S、Y 和 Z 参数，这里是 %1 参数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>“%1”不是有效的数</translation>
    </message>
    <message>
        <source>%1 values, not a frequency and whole pairs</source>
        <translation>有 %1 个数，应为频率加成对的数值</translation>
    </message>
    <message>
        <source>frequency %1 does not rise (it repeats or goes back)</source>
        <translation>频率 %1 没有递增（重复或倒退）</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>没有数据</translation>
    </message>
    <message>
        <source>only .s1p and .s2p files are read</source>
        <translation>只能读取 .s1p 和 .s2p 文件</translation>
    </message>
    <message>
        <source>Touchstone version %1 is not read: only version 1 and 2.0</source>
        <translation>不能读取 Touchstone %1 版：只能读取 1 版和 2.0 版</translation>
    </message>
    <message>
        <source>the keyword %1 is wrong or out of place here</source>
        <translation>关键字 %1 有误或位置不对</translation>
    </message>
    <message>
        <source>%1 frequencies, not as many as [Number of Frequencies] says</source>
        <translation>有 %1 个频率，与 [Number of Frequencies] 不符</translation>
    </message>
    <message>
        <source>--tube needs a diameter in mm</source>
        <translation>--tube：缺少管径（毫米）</translation>
    </message>
    <message>
        <source>--measured needs a file</source>
        <translation>--measured：缺少文件名</translation>
    </message>
    <message>
        <source>--measured takes one target frequency, and no --predict</source>
        <translation>--measured 只接受一个目标频率，不与 --predict 同用</translation>
    </message>
    <message>
        <source>--tube and --json go with --predict or --measured</source>
        <translation>--tube 和 --json 只与 --predict 或 --measured 一起使用</translation>
    </message>
    <message>
        <source>--predict needs a frequency in MHz</source>
        <translation>--predict：缺少频率（MHz）</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 to %4 MHz, reference %5 ohm</source>
        <translation>%1：%2 个点，%3 – %4 MHz，参考阻抗 %5 欧</translation>
    </message>
    <message>
        <source>%1: %2 points, %3 to %4 MHz, reference %5 ohm, SWR against 50 ohm</source>
        <translation>%1：%2 个点，%3 – %4 MHz，参考阻抗 %5 欧，驻波比按 50 欧计</translation>
    </message>
    <message>
        <source>free space</source>
        <translation>自由空间</translation>
    </message>
    <message>
        <source>perfect ground</source>
        <translation>理想导电地面</translation>
    </message>
    <message>
        <source>average ground</source>
        <translation>一般地面</translation>
    </message>
    <message>
        <source>poor (city) ground</source>
        <translation>贫瘠（城市）地面</translation>
    </message>
    <message>
        <source>good ground</source>
        <translation>良好地面</translation>
    </message>
    <message>
        <source>sea water</source>
        <translation>海水</translation>
    </message>
    <message>
        <source>in free space, %1 m of mast and coax below the J</source>
        <translation>自由空间，J 下方有 %1 米桅杆和电缆</translation>
    </message>
    <message>
        <source> (%1, %2 S/m, Sommerfeld-Norton)</source>
        <translation>（%1，%2 S/m，Sommerfeld-Norton 方法）</translation>
    </message>
    <message>
        <source> (%1, %2 S/m, reflection coefficients)</source>
        <translation>（%1，%2 S/m，反射系数近似）</translation>
    </message>
    <message>
        <source>over %1, the J&apos;s bottom %2 m up</source>
        <translation>%1上方，J 底部离地 %2 米</translation>
    </message>
    <message>
        <source>metal mast %1 mm</source>
        <translation>金属桅杆 %1 毫米</translation>
    </message>
    <message>
        <source>no metal mast</source>
        <translation>无金属桅杆</translation>
    </message>
    <message>
        <source>coax %1 mm</source>
        <translation>同轴电缆 %1 毫米</translation>
    </message>
    <message>
        <source>no coax</source>
        <translation>无同轴电缆</translation>
    </message>
    <message>
        <source>choke %1 ohm %2 m below the J</source>
        <translation>扼流圈 %1 欧，位于 J 底部以下 %2 米</translation>
    </message>
    <message>
        <source>no choke</source>
        <translation>无扼流圈</translation>
    </message>
    <message>
        <source>NEC-2 model (nec2c) %1; copper tube centre lines, tube %2 mm, %3 segments</source>
        <translation>NEC-2 模型（nec2c），%1；铜管中心线，管径 %2 毫米，%3 段</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>little: the coax hardly takes part</source>
        <translation>很小：电缆几乎不参与辐射</translation>
    </message>
    <message>
        <source>the coax radiates a little, and the match may shift when it is moved</source>
        <translation>电缆略有辐射，移动电缆时匹配可能变化</translation>
    </message>
    <message>
        <source>much: the coax radiates, lifts the pattern and brings RF into the shack</source>
        <translation>很大：电缆会辐射，抬高辐射仰角，并把射频带进电台室</translation>
    </message>
    <message>
        <source>common-mode current on the coax&apos;s shield: %1 of the feed current, the most %2 m below the J: %3</source>
        <translation>电缆外皮上的共模电流为馈电电流的 %1，最大处在 J 底部以下 %2 米：%3</translation>
    </message>
    <message>
        <source>without the choke %1: it fell to %2 of that</source>
        <translation>不加扼流圈时为 %1：降到了其 %2</translation>
    </message>
    <message>
        <source>without the choke %1: the choke changes little here</source>
        <translation>不加扼流圈时为 %1：这里扼流圈作用不大</translation>
    </message>
    <message>
        <source>common-mode current on the coax&apos;s shield below the choke: %1 of the feed current, the most %2 m below the J, %3; %4</source>
        <translation>扼流圈以下电缆外皮上的共模电流为馈电电流的 %1，最大处在 J 底部以下 %2 米，%3；%4</translation>
    </message>
    <message>
        <source>gain over %1 %2 dBi (%3 dBi 5° above the horizon)</source>
        <translation>%1上方增益 %2 dBi（仰角 5° 处 %3 dBi）</translation>
    </message>
    <message>
        <source>take-off angle %1°</source>
        <translation>辐射仰角 %1°</translation>
    </message>
    <message>
        <source>the largest gain %1° above the horizontal</source>
        <translation>最大增益方向在水平面以上 %1°</translation>
    </message>
    <message>
        <source>a quarter-wave ground plane at the J&apos;s feed: %1 dBi, take-off %2°, %3 dBi 5° up; the J %4 dB, %5 dB 5° up</source>
        <translation>同高度的四分之一波长GP天线：%1 dBi，辐射仰角 %2°，仰角 5° 处 %3 dBi；J 型天线相差 %4 dB，仰角 5° 处 %5 dB</translation>
    </message>
    <message>
        <source>the same J in free space: SWR at %1 MHz %2, lowest %3 at %4 MHz</source>
        <translation>同一天线在自由空间：%1 MHz 处驻波比 %2，最低 %3，在 %4 MHz</translation>
    </message>
    <message>
        <source>current on the mast: %1 of the feed current, the most %2 m below the J</source>
        <translation>桅杆上的电流为馈电电流的 %1，最大处在 J 底部以下 %2 米</translation>
    </message>
    <message>
        <source>corrected for the tube (as built in brackets):</source>
        <translation>按管径修正（括号内为实际制作尺寸）：</translation>
    </message>
    <message>
        <source>corrected for the tube where it stands (as built in brackets):</source>
        <translation>按管径和安装修正（括号内为实际制作尺寸）：</translation>
    </message>
    <message>
        <source>corrected for the tube where it stands (the formula&apos;s in brackets):</source>
        <translation>按管径和安装修正（括号内为公式值）：</translation>
    </message>
    <message>
        <source>the tube is too thick: the legs would come closer than a tube&apos;s radius, where the model means nothing; at most %1 mm at this frequency</source>
        <translation>管子太粗：两振子的间隙将小于管子的半径，模型没有意义；此频率下管径最大 %1 毫米</translation>
    </message>
    <message>
        <source>the height must be above 0 m, above the mast&apos;s clamp, and at most %1 m (20 wavelengths) at this frequency</source>
        <translation>高度必须大于 0 米、高于桅杆卡箍，此频率下最多 %1 米（20 个波长）</translation>
    </message>
    <message>
        <source>the mast must be thicker than 0 mm and at most %1 mm here, or it would touch the coax</source>
        <translation>桅杆外径必须大于 0 毫米，这里最多 %1 毫米，否则会碰到电缆</translation>
    </message>
    <message>
        <source>the coax must be thicker than 0 mm and at most %1 mm at this frequency</source>
        <translation>电缆外径必须大于 0 毫米，此频率下最多 %1 毫米</translation>
    </message>
    <message>
        <source>the choke&apos;s impedance must be above 0 ohm</source>
        <translation>扼流圈阻抗必须大于 0 欧</translation>
    </message>
    <message>
        <source>a choke goes on the coax: give the coax too</source>
        <translation>扼流圈装在电缆上：请同时给出电缆</translation>
    </message>
    <message>
        <source>the choke must be on the coax above the ground: less than %1 m below the J</source>
        <translation>扼流圈必须在地面以上的电缆上：J 底部以下不到 %1 米</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1：缺少数值</translation>
    </message>
    <message>
        <source>--as-built, --ground, --height, --mast, --coax, --choke and --choke-at go with --predict</source>
        <translation>--as-built、--ground、--height、--mast、--coax、--choke 和 --choke-at 只与 --predict 一起使用</translation>
    </message>
    <message>
        <source>four lengths A,B,C,D in mm, all above 0, with C &lt; B &lt; A</source>
        <translation>应为四个尺寸 A,B,C,D（毫米），都大于 0，且 C &lt; B &lt; A</translation>
    </message>
    <message>
        <source>the ground is one of free, perfect, average, poor, good, sea</source>
        <translation>地面应为 free、perfect、average、poor、good、sea 之一</translation>
    </message>
    <message>
        <source>the height is a number of metres above 0</source>
        <translation>高度应为大于 0 的米数</translation>
    </message>
    <message>
        <source>the mast&apos;s outside diameter is a number of mm above 0</source>
        <translation>桅杆外径应为大于 0 的毫米数</translation>
    </message>
    <message>
        <source>the coax&apos;s outside diameter is a number of mm above 0</source>
        <translation>电缆外径应为大于 0 的毫米数</translation>
    </message>
    <message>
        <source>goes with --choke</source>
        <translation>只与 --choke 一起使用</translation>
    </message>
    <message>
        <source>a quarter-wave ground plane in free space: %1 dBi, %2 dBi 5° up; the J %3 dB, %4 dB 5° up</source>
        <translation>自由空间中的四分之一波长GP天线：%1 dBi，仰角 5° 处 %2 dBi；J 型天线相差 %3 dB，仰角 5° 处 %4 dB</translation>
    </message>
    <message>
        <source>nothing cut</source>
        <translation>未剪</translation>
    </message>
    <message>
        <source>; %1</source>
        <translation>；%1</translation>
    </message>
    <message>
        <source>no such port, or it is gone</source>
        <translation>没有这个端口，或者已被拔出</translation>
    </message>
    <message>
        <source>no permission to open the port</source>
        <translation>没有打开端口的权限</translation>
    </message>
    <message>
        <source>no permission to open the port: add yourself to the dialout group (sudo usermod -aG dialout $USER), then log out and in again</source>
        <translation>没有打开端口的权限：请把自己加入 dialout 组（sudo usermod -aG dialout $USER），然后注销再登录</translation>
    </message>
    <message>
        <source>another program holds the port: close it (NanoVNA-Saver, a terminal) and try again</source>
        <translation>端口被另一个程序占用：请关闭它（NanoVNA-Saver、终端程序等）后重试</translation>
    </message>
    <message>
        <source>it answers, but not as a NanoVNA</source>
        <translation>有应答，但不是 NanoVNA</translation>
    </message>
    <message>
        <source>the analyser does not answer: is it switched on, and this its port?</source>
        <translation>分析仪没有应答：是否已开机？端口是否正确？</translation>
    </message>
    <message>
        <source>the analyser sent a value that makes no sense (%1): sweep again</source>
        <translation>分析仪发来无意义的数值（%1）：请重新扫频</translation>
    </message>
    <message>
        <source>the analyser sent %1 points, not as many as asked: sweep again</source>
        <translation>分析仪发来 %1 个点，与所要的不符：请重新扫频</translation>
    </message>
    <message>
        <source>the analyser is in its bootloader: switch it off and on again</source>
        <translation>分析仪处于引导程序模式：请关机再开机</translation>
    </message>
    <message>
        <source>the analyser was unplugged during the sweep</source>
        <translation>扫频时分析仪被拔出</translation>
    </message>
    <message>
        <source>the analyser cannot sweep these frequencies (%1)</source>
        <translation>分析仪不能扫这些频率（%1）</translation>
    </message>
    <message>
        <source>raw ratios from a V2, not a calibrated measurement: read them with care</source>
        <translation>V2 的原始比值，不是校准过的测量：请谨慎看待</translation>
    </message>
    <message>
        <source>--sweep takes one frequency, and no --predict or --measured</source>
        <translation>--sweep 只接受一个频率，不与 --predict 或 --measured 同用</translation>
    </message>
    <message>
        <source>--points and --save go with --sweep</source>
        <translation>--points 和 --save 只与 --sweep 一起使用</translation>
    </message>
    <message>
        <source>trim: 10 mm off %2 (and %3 in proportion) raises the resonance by %1</source>
        <translation>修剪：%2 每剪短 10 毫米（%3 按比例剪短），谐振频率升高 %1</translation>
    </message>
    <message>
        <source>trim: 10 mm off %2 raises the resonance by %1</source>
        <translation>修剪：%2 每剪短 10 毫米，谐振频率升高 %1</translation>
    </message>
    <message>
        <source>%1 %2 mm</source>
        <translation>%1 %2 毫米</translation>
    </message>
    <message>
        <source>prediction done, %1, %2, corrected for the tube %3</source>
        <translation>预测完成，%1，%2，按管径修正 %3</translation>
    </message>
    <message>
        <source>%1 %2 mm longer</source>
        <translation>%1 加长 %2 毫米</translation>
    </message>
    <message>
        <source>%1 %2 mm off</source>
        <translation>%1 剪短 %2 毫米</translation>
    </message>
    <message>
        <source>measured: 10 mm off %3 raises the resonance by %1; the model: %2</source>
        <translation>实测：%3 每剪短 10 毫米，谐振升高 %1；模型：%2</translation>
    </message>
    <message>
        <source>measured: 10 mm off %2 raises the resonance by %1</source>
        <translation>实测：%2 每剪短 10 毫米，谐振升高 %1</translation>
    </message>
    <message>
        <source>%1 mm off %2</source>
        <translation>%2 剪短约 %1 毫米</translation>
    </message>
    <message>
        <source>%1 mm to %2</source>
        <translation>%2 加长约 %1 毫米</translation>
    </message>
    <message>
        <source>cut about %1 mm off each of %2</source>
        <translation>%2 各剪短约 %1 毫米</translation>
    </message>
    <message>
        <source>add about %1 mm to each of %2</source>
        <translation>%2 各加长约 %1 毫米</translation>
    </message>
    <message>
        <source> and </source>
        <comment>between the letters of cuts alike</comment>
        <translation>、</translation>
    </message>
    <message>
        <source> and </source>
        <translation>，</translation>
    </message>
    <message>
        <source>cut about %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>add about %1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the antenna type is one of %1</source>
        <translation>天线类型为以下之一：%1</translation>
    </message>
    <message>
        <source>the lengths %1 in mm, all above 0, in this order or as %2=… pairs</source>
        <translation>尺寸 %1（毫米），均大于 0，按此顺序给出，或写作 %2=… 的形式</translation>
    </message>
    <message>
        <source>from %1 to %2 points</source>
        <translation>点数应为 %1 至 %2</translation>
    </message>
    <message>
        <source>J antenna: a low radiation angle and some gain, twice the efficiency of a quarter-wave ground plane; the upper part radiates, the lower part matches; tuned, it is a pure 50-ohm resistance.</source>
        <translation>J型天线，辐射仰角低且有一定的增益，效率是四分之一波长GP天线的二倍，上部是辐射段，下部是匹配段，调整好的天线阻抗为纯阻50欧。</translation>
    </message>
    <message>
        <source>frequency MHz</source>
        <translation>频率 MHz</translation>
    </message>
    <message>
        <source>transmit frequency, in MHz</source>
        <translation>发射频率，单位 MHz</translation>
    </message>
    <message>
        <source>J antenna dimension diagram</source>
        <translation>J型天线尺寸示意图</translation>
    </message>
    <message>
        <source>A J antenna bent from one tube: the long element on the right, the short (matching) element on the left, joined at the bottom by a U bend; a 50-ohm coax enters from below, its two conductors attached to the two elements a little above the bend. Arrows mark the dimensions A, B, C and D.</source>
        <translation>一根管材弯成的J型天线：右边是长振子，左边是短振子（匹配段），底部由U形弯相连；50欧同轴电缆从下方接入，两芯线分别接在两振子上、弯头上方不远处。箭头标出尺寸A、B、C、D。</translation>
    </message>
    <message>
        <source>calculate</source>
        <translation>输出结果</translation>
    </message>
    <message>
        <source>Print the cut sheet…</source>
        <translation>打印尺寸图…</translation>
    </message>
    <message>
        <source>Save the cut sheet…</source>
        <translation>保存尺寸图…</translation>
    </message>
    <message>
        <source>Performance prediction…</source>
        <translation>性能预测…</translation>
    </message>
    <message>
        <source>No results yet: press &quot;calculate&quot; first</source>
        <translation>尚无结果：请先按“输出结果”</translation>
    </message>
    <message>
        <source>Print the cut sheet</source>
        <translation>打印尺寸图</translation>
    </message>
    <message>
        <source>Cannot print the cut sheet</source>
        <translation>无法打印尺寸图</translation>
    </message>
    <message>
        <source>Save the cut sheet</source>
        <translation>保存尺寸图</translation>
    </message>
    <message>
        <source>Cannot save the cut sheet:
</source>
        <translation>无法保存尺寸图：
</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Performance prediction - Tolvera</source>
        <translation>性能预测 - Tolvera</translation>
    </message>
    <message>
        <source>Simulates the antenna as calculated with NEC-2 and gives its lengths corrected for the tube</source>
        <translation>用 NEC-2 模拟按计算结果制作的天线，并给出按管径修正的尺寸</translation>
    </message>
    <message>
        <source>&amp;Tube outside diameter:</source>
        <translation>管材外径(&amp;T)：</translation>
    </message>
    <message>
        <source>tube outside diameter mm</source>
        <translation>管材外径 毫米</translation>
    </message>
    <message>
        <source>tube outside diameter</source>
        <translation>管材外径</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> 毫米</translation>
    </message>
    <message>
        <source>progress</source>
        <translation>计算进度</translation>
    </message>
    <message>
        <source>Import &amp;measured…</source>
        <translation>导入实测(&amp;M)…</translation>
    </message>
    <message>
        <source>import measured</source>
        <translation>导入实测</translation>
    </message>
    <message>
        <source>Import a measured sweep</source>
        <translation>导入实测扫频</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p *.s2p);;All files (*)</source>
        <translation>Touchstone (*.s1p *.s2p);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Cannot read the measured file</source>
        <translation>无法读取实测文件</translation>
    </message>
    <message>
        <source>No results yet: press &quot;calculate&quot; in the main window first</source>
        <translation>尚无结果：请先在主窗口按“输出结果”</translation>
    </message>
    <message>
        <source>Antenna t&amp;ype:</source>
        <translation>天线类型(&amp;Y)：</translation>
    </message>
    <message>
        <source>Simulating %1 MHz with nec2c…</source>
        <translation>正在用 nec2c 计算 %1 MHz……</translation>
    </message>
    <message>
        <source>Prediction done: %1 MHz, tube %2 mm</source>
        <translation>预测完成：%1 MHz，管径 %2 毫米</translation>
    </message>
    <message>
        <source>elevation pattern in the plane of the J</source>
        <translation>J 所在平面内的仰角方向图</translation>
    </message>
    <message>
        <source>imported</source>
        <translation>已导入</translation>
    </message>
    <message>
        <source>Installation</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>&amp;Ground:</source>
        <translation>地面(&amp;G)：</translation>
    </message>
    <message>
        <source>ground</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>&amp;Height above ground:</source>
        <translation>离地高度(&amp;H)：</translation>
    </message>
    <message>
        <source>height of the J&apos;s bottom above the ground m</source>
        <translation>J 底部离地高度 米</translation>
    </message>
    <message>
        <source>Lengt&amp;h below the J:</source>
        <translation>J 下方长度(&amp;H)：</translation>
    </message>
    <message>
        <source>length of mast and coax below the J m</source>
        <translation>J 下方桅杆和电缆的长度 米</translation>
    </message>
    <message>
        <source> m</source>
        <translation> 米</translation>
    </message>
    <message>
        <source> ohm</source>
        <translation> 欧</translation>
    </message>
    <message>
        <source>Metal ma&amp;st</source>
        <translation>金属桅杆(&amp;S)</translation>
    </message>
    <message>
        <source>mast outside diameter mm</source>
        <translation>桅杆外径 毫米</translation>
    </message>
    <message>
        <source>Coa&amp;x</source>
        <translation>同轴电缆(&amp;X)</translation>
    </message>
    <message>
        <source>coax outside diameter mm</source>
        <translation>电缆外径 毫米</translation>
    </message>
    <message>
        <source>Chok&amp;e</source>
        <translation>扼流圈(&amp;K)</translation>
    </message>
    <message>
        <source>choke impedance ohm</source>
        <translation>扼流圈阻抗 欧</translation>
    </message>
    <message>
        <source>Be&amp;low the J:</source>
        <translation>在 J 下方(&amp;L)：</translation>
    </message>
    <message>
        <source>choke below the J&apos;s bottom m</source>
        <translation>扼流圈位于 J 底部以下 米</translation>
    </message>
    <message>
        <source>Lengths as built (mm):</source>
        <translation>实际制作尺寸（毫米）：</translation>
    </message>
    <message>
        <source>As the &amp;formula</source>
        <translation>按公式值(&amp;F)</translation>
    </message>
    <message>
        <source>lengths as built back to the formula&apos;s</source>
        <translation>实际尺寸恢复为公式值</translation>
    </message>
    <message>
        <source>as built %1 mm</source>
        <translation>实际 %1 毫米</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>分析仪</translation>
    </message>
    <message>
        <source>Co&amp;nnect analyser…</source>
        <translation>连接分析仪(&amp;N)…</translation>
    </message>
    <message>
        <source>connect analyser</source>
        <translation>连接分析仪</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>范围：</translation>
    </message>
    <message>
        <source>sweep span plus or minus percent</source>
        <translation>扫频范围 正负 百分之</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>点数：</translation>
    </message>
    <message>
        <source>sweep points</source>
        <translation>扫频点数</translation>
    </message>
    <message>
        <source> points</source>
        <translation> 点</translation>
    </message>
    <message>
        <source>S&amp;weep</source>
        <translation>扫频(&amp;W)</translation>
    </message>
    <message>
        <source>sweep</source>
        <translation>扫频</translation>
    </message>
    <message>
        <source>Contin&amp;uous</source>
        <translation>连续(&amp;U)</translation>
    </message>
    <message>
        <source>continuous sweep</source>
        <translation>连续扫频</translation>
    </message>
    <message>
        <source>K&amp;eep this sweep…</source>
        <translation>记录此次(&amp;E)…</translation>
    </message>
    <message>
        <source>keep this sweep</source>
        <translation>记录此次扫频</translation>
    </message>
    <message>
        <source>Sa&amp;ve trim log…</source>
        <translation>保存修剪记录(&amp;V)…</translation>
    </message>
    <message>
        <source>save trim log</source>
        <translation>保存修剪记录</translation>
    </message>
    <message>
        <source>&amp;Open trim log…</source>
        <translation>打开修剪记录(&amp;O)…</translation>
    </message>
    <message>
        <source>open trim log</source>
        <translation>打开修剪记录</translation>
    </message>
    <message>
        <source>Connect analyser</source>
        <translation>连接分析仪</translation>
    </message>
    <message>
        <source>analysers found</source>
        <translation>找到的分析仪</translation>
    </message>
    <message>
        <source>Looking for analysers…</source>
        <translation>正在查找分析仪……</translation>
    </message>
    <message>
        <source>port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Or type the &amp;port:</source>
        <translation>或输入端口(&amp;P)：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>No analyser found: type the port</source>
        <translation>没有找到分析仪：请输入端口</translation>
    </message>
    <message>
        <source>Keep this sweep</source>
        <translation>记录此次扫频</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>No&amp;te:</source>
        <translation>备注(&amp;T)：</translation>
    </message>
    <message>
        <source>note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Analyser fault</source>
        <translation>分析仪出错</translation>
    </message>
    <message>
        <source>%1 %2, %3</source>
        <translation>%1 %2，%3</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>Connecting %1…</source>
        <translation>正在连接 %1……</translation>
    </message>
    <message>
        <source>connected %1</source>
        <translation>已连接 %1</translation>
    </message>
    <message>
        <source>Found %1 analysers:</source>
        <translation>找到 %1 台分析仪：</translation>
    </message>
    <message>
        <source>live %1</source>
        <translation>实时 %1</translation>
    </message>
    <message>
        <source>sweep done</source>
        <translation>扫频完成</translation>
    </message>
    <message>
        <source>trim-log-%1</source>
        <translation>修剪记录-%1</translation>
    </message>
    <message>
        <source>%1 cut (&amp;%1):</source>
        <translation>%1 剪短(&amp;%1)：</translation>
    </message>
    <message>
        <source>%1 cut before the start (&amp;%1):</source>
        <translation>开始前 %1 已剪短(&amp;%1)：</translation>
    </message>
    <message>
        <source>%1 cut since the last (&amp;%1):</source>
        <translation>上次以来 %1 剪短(&amp;%1)：</translation>
    </message>
    <message>
        <source>%1 cut since the last mm</source>
        <translation>上次以来 %1 剪短 毫米</translation>
    </message>
    <message>
        <source>sweep %1</source>
        <translation>第 %1 次</translation>
    </message>
    <message>
        <source>kept</source>
        <translation>已记录</translation>
    </message>
    <message>
        <source>Cannot save the trim log:
%1
%2</source>
        <translation>无法保存修剪记录：
%1
%2</translation>
    </message>
    <message>
        <source>Cannot open the trim log:
%1</source>
        <translation>无法打开修剪记录：
%1</translation>
    </message>
    <message>
        <source>SWR curve</source>
        <translation>驻波比曲线</translation>
    </message>
    <message>
        <source>as the formula</source>
        <translation>按公式</translation>
    </message>
    <message>
        <source>as built</source>
        <translation>按实际尺寸</translation>
    </message>
    <message>
        <source>, where it stands</source>
        <translation>，安装后</translation>
    </message>
    <message>
        <source>corrected for the tube</source>
        <translation>按管径修正</translation>
    </message>
    <message>
        <source>the same antenna in free space</source>
        <translation>同一天线在自由空间</translation>
    </message>
    <message>
        <source>measured</source>
        <translation>实测</translation>
    </message>
    <message>
        <source>elevation pattern</source>
        <translation>仰角方向图</translation>
    </message>
    <message>
        <source>Elevation pattern (in the plane of the J)</source>
        <translation>仰角方向图（J 所在平面）</translation>
    </message>
    <message>
        <source>Elevation pattern (in the plane of the J, above the ground)</source>
        <translation>仰角方向图（J 所在平面，地面以上）</translation>
    </message>
    <message>
        <source>current on the coax&apos;s shield and the mast</source>
        <translation>电缆外皮和桅杆上的电流</translation>
    </message>
    <message>
        <source>coax shield</source>
        <translation>电缆外皮</translation>
    </message>
    <message>
        <source>mast</source>
        <translation>桅杆</translation>
    </message>
    <message>
        <source>below the J&apos;s bottom (m)</source>
        <translation>J 底部以下（米）</translation>
    </message>
    <message>
        <source>choke</source>
        <translation>扼流圈</translation>
    </message>
    <message>
        <source>0 dB = %1 dBi, rings 10 dB apart</source>
        <translation>0 dB = %1 dBi，环距 10 dB</translation>
    </message>
    <message>
        <source>measured %1</source>
        <translation>实测 %1</translation>
    </message>
    <message>
        <source>Performance prediction: </source>
        <translation>性能预测：</translation>
    </message>
    <message>
        <source>Measured SWR</source>
        <translation>实测驻波比</translation>
    </message>
    <message>
        <source>Trim log:</source>
        <translation>修剪记录：</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Length (mm)</source>
        <translation>长度（毫米）</translation>
    </message>
    <message>
        <source>What it measures</source>
        <translation>测量内容</translation>
    </message>
    <message>
        <source> (total tube length)</source>
        <translation>（管材总长度）</translation>
    </message>
    <message>
        <source>J antenna  %1 MHz</source>
        <translation>J型天线  %1 MHz</translation>
    </message>
    <message>
        <source>J-antenna-%1MHz.pdf</source>
        <translation>J型天线-%1MHz.pdf</translation>
    </message>
    <message>
        <source>E = A + B + 20 = %1 + %2 + 20 = %3 mm</source>
        <translation>E = A + B + 20 = %1 + %2 + 20 = %3 毫米</translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation>%1 毫米</translation>
    </message>
    <message>
        <source>height of the long element, from the bottom of the U bend to its top</source>
        <translation>长振子高度，从U形弯底部到顶端</translation>
    </message>
    <message>
        <source>height of the short (matching) element, from the bottom of the U bend to its top</source>
        <translation>短振子即匹配段的高度，从U形弯底部到顶端</translation>
    </message>
    <message>
        <source>height of the feed point, from the bottom of the U bend to where the coax&apos;s conductors attach</source>
        <translation>馈电点高度，从U形弯底部到电缆两芯线的连接处</translation>
    </message>
    <message>
        <source>spacing between the two elements</source>
        <translation>两振子之间的间距</translation>
    </message>
    <message>
        <source>total tube length, A plus B plus %1 mm</source>
        <translation>管材总长度，A 加 B 再加 %1 毫米</translation>
    </message>
    <message>
        <source>%1 total length mm</source>
        <translation>%1 总长度 毫米</translation>
    </message>
    <message>
        <source>total length %1 mm</source>
        <translation>总长度 %1 毫米</translation>
    </message>
    <message>
        <source>J antenna (one bent tube)</source>
        <translation>J 型天线（一根管弯成）</translation>
    </message>
    <message>
        <source>%1: unknown option</source>
        <translation>%1：未知选项</translation>
    </message>
    <message>
        <source>to reach %1 MHz: the resonance lies outside the sweep; sweep wider before cutting</source>
        <translation>剪切建议（目标 %1 MHz）：谐振在扫频范围之外，请先扩大扫频范围再剪</translation>
    </message>
    <message>
        <source>lowest SWR at the sweep&apos;s edge, %1 MHz: the resonance lies beyond</source>
        <translation>最低驻波比在扫频边缘 %1 MHz，谐振在范围之外</translation>
    </message>
    <message>
        <source>resonance %1 MHz (%2)</source>
        <translation>谐振 %1 MHz（%2）</translation>
    </message>
    <message>
        <source>resonance %1 MHz</source>
        <translation>谐振 %1 MHz</translation>
    </message>
    <message>
        <source>sweep %1 at %2: %3</source>
        <translation>第 %1 次（%2）：%3</translation>
    </message>
    <message>
        <source>sweep %1 at %2, %3: %4</source>
        <translation>第 %1 次（%2），%3：%4</translation>
    </message>
    <message>
        <source>dimension diagram</source>
        <translation>尺寸示意图</translation>
    </message>
    <message>
        <source>to reach %1 MHz: no advice from raw ratios; calibrate the analyser (short, open, load) first</source>
        <translation>剪切建议（目标 %1 MHz）：原始比值不给建议，请先校准分析仪（短路、开路、负载）</translation>
    </message>
    <message>
        <source>the line&apos;s length is a number of metres from 0 to 10000</source>
        <translation>电缆长度应为 0 至 10000 米之间的数</translation>
    </message>
    <message>
        <source>the velocity factor must be above 0 and at most 1 (vf=0.66)</source>
        <translation>速度因子应大于 0 且不大于 1（vf=0.66）</translation>
    </message>
    <message>
        <source>the line&apos;s impedance must be above 0 ohm</source>
        <translation>电缆阻抗应大于 0 欧</translation>
    </message>
    <message>
        <source>the cable is one of %1, or your own as vf=…,db100=…@MHz</source>
        <translation>电缆为以下之一：%1，或自定义 vf=…,db100=…@MHz</translation>
    </message>
    <message>
        <source>a cable and its length in metres, as rg58:15 or vf=0.66,db100=10.5@145:15</source>
        <translation>应给出电缆和长度（米），如 rg58:15 或 vf=0.66,db100=10.5@145:15</translation>
    </message>
    <message>
        <source>the standards were not swept over the same frequencies and points: sweep them again alike</source>
        <translation>各校准件的扫频频率或点数不同：请按相同设置重新扫频</translation>
    </message>
    <message>
        <source>two standards read the same (at %1 MHz): was each connected in its turn?</source>
        <translation>两个校准件读数相同（%1 MHz）：是否依次接上了各校准件？</translation>
    </message>
    <message>
        <source>the analyser is calibrated for other frequencies or points than this sweep: calibrate it again for this sweep (short, open, load)</source>
        <translation>分析仪的校准不适用于本次扫频的频率或点数：请按本次扫频重新校准（短路、开路、负载）</translation>
    </message>
    <message>
        <source>the calibration is another analyser&apos;s (%1): calibrate this one</source>
        <translation>该校准属于另一台分析仪（%1）：请校准这一台</translation>
    </message>
    <message>
        <source>the calibration file is no calibration (%1): calibrate again</source>
        <translation>校准文件无效（%1）：请重新校准</translation>
    </message>
    <message>
        <source>short</source>
        <translation>短路器</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开路器</translation>
    </message>
    <message>
        <source>50-ohm load</source>
        <translation>50 欧负载</translation>
    </message>
    <message>
        <source>%1 swept and kept; still to sweep: %2</source>
        <translation>%1已扫频并保存；还需扫频：%2</translation>
    </message>
    <message>
        <source>calibrated: %1 from %2 to %3 MHz, %4 points; its sweeps there are corrected from now on</source>
        <translation>已校准：%1，%2 – %3 MHz，%4 点；此后该范围的扫频都经过校正</translation>
    </message>
    <message>
        <source>%1 calibrates itself: calibrate it on the analyser, not here</source>
        <translation>%1 在分析仪上自行校准，无需在此校准</translation>
    </message>
    <message>
        <source>calibrated here (short, open, load)</source>
        <translation>已校准（短路、开路、负载）</translation>
    </message>
    <message>
        <source>your line</source>
        <translation>自定义电缆</translation>
    </message>
    <message>
        <source>through %1 m of %2 (velocity factor %3, %4 dB one way at %5 MHz): shown at the antenna&apos;s feed</source>
        <translation>经 %1 米 %2（速度因子 %3，%5 MHz 单程损耗 %4 dB）：以下为天线馈电点处的数值</translation>
    </message>
    <message>
        <source>--calibrate takes a port, the standard (short, open or load), and a frequency or --range LOW,HIGH</source>
        <translation>--calibrate 需要端口、校准件（short、open 或 load），以及频率或 --range 低,高</translation>
    </message>
    <message>
        <source>the standard is short, open or load</source>
        <translation>校准件为 short、open 或 load</translation>
    </message>
    <message>
        <source>--range goes with --calibrate</source>
        <translation>--range 只能与 --calibrate 一起使用</translation>
    </message>
    <message>
        <source>--through goes with --measured and --sweep</source>
        <translation>--through 只能与 --measured 或 --sweep 一起使用</translation>
    </message>
    <message>
        <source>two frequencies LOW,HIGH in MHz, LOW below HIGH</source>
        <translation>两个频率 低,高（MHz），低频率小于高频率</translation>
    </message>
    <message>
        <source> (raw ratios, not calibrated)</source>
        <translation>（原始比值，未校准）</translation>
    </message>
    <message>
        <source>as measured at the analyser, the line left in</source>
        <translation>按分析仪处测得，未扣除馈线</translation>
    </message>
    <message>
        <source>Cal&amp;ibrate…</source>
        <translation>校准(&amp;I)…</translation>
    </message>
    <message>
        <source>calibrate the analyser</source>
        <translation>校准分析仪</translation>
    </message>
    <message>
        <source>Calibrate the analyser</source>
        <translation>校准分析仪</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>&amp;Cable:</source>
        <translation>馈线(&amp;C)：</translation>
    </message>
    <message>
        <source>cable between analyser and antenna</source>
        <translation>分析仪与天线之间的馈线</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>your own</source>
        <translation>自定</translation>
    </message>
    <message>
        <source>cable length m</source>
        <translation>馈线长度，米</translation>
    </message>
    <message>
        <source>velocity factor</source>
        <translation>速度因子</translation>
    </message>
    <message>
        <source> dB/100 m</source>
        <translation> dB/100 米</translation>
    </message>
    <message>
        <source>loss dB per 100 m at the frequency</source>
        <translation>该频率下每 100 米损耗，dB</translation>
    </message>
    <message>
        <source>Show as measured at the analyse&amp;r</source>
        <translation>显示分析仪处的测量值(&amp;R)</translation>
    </message>
    <message>
        <source>show as measured at the analyser</source>
        <translation>显示分析仪处的测量值</translation>
    </message>
    <message>
        <source>Connect each standard where the antenna will be connected (the end of the cable), one after another, and sweep it: %1 to %2 MHz, %3 points, as the sweeps to come.</source>
        <translation>请依次把每个校准件接在天线将要接入的位置（馈线末端）并扫描：%1 至 %2 MHz，%3 个点，与之后的扫描相同。</translation>
    </message>
    <message>
        <source>Sweep the &amp;short</source>
        <translation>扫描短路件(&amp;S)</translation>
    </message>
    <message>
        <source>Sweep the &amp;open</source>
        <translation>扫描开路件(&amp;O)</translation>
    </message>
    <message>
        <source>Sweep the &amp;load</source>
        <translation>扫描负载件(&amp;L)</translation>
    </message>
    <message>
        <source>calibrated</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>%1: %2 ohm at %3 MHz</source>
        <translation>%1：%3 MHz 处 %2 欧</translation>
    </message>
    <message>
        <source>choke %1 ohm at f as measured in %2, %3 m below the J</source>
        <translation>扼流圈在 f 处 %1 欧（实测 %2），位于 J 底部以下 %3 米</translation>
    </message>
    <message>
        <source>the choke measured in %1 covers %2 to %3 MHz only: measure it across this frequency</source>
        <translation>实测扼流圈文件 %1 只覆盖 %2 至 %3 MHz：请在包含此频率的范围内测量</translation>
    </message>
    <message>
        <source>the choke measured in %1 has a resistance below 0 ohm at this frequency: calibrate the through again and measure the choke again</source>
        <translation>实测扼流圈文件 %1 在此频率的电阻小于 0 欧：请重新校准直通，再测一次扼流圈</translation>
    </message>
    <message>
        <source>%1: no S21 in it: a choke is measured through both ports (.s2p), in series between them</source>
        <translation>%1：没有 S21：扼流圈须串联在两个端口之间测量（.s2p）</translation>
    </message>
    <message>
        <source>%1: its ports have references of their own: the choke&apos;s impedance needs one reference at both</source>
        <translation>%1：两个端口的参考阻抗不同：计算扼流圈阻抗需要两端口参考阻抗相同</translation>
    </message>
    <message>
        <source>%1: S21 is 0 at %2 MHz, nothing came through: is the choke in the fixture?</source>
        <translation>%1：%2 MHz 处 S21 为 0，没有信号通过：扼流圈是否已接入夹具？</translation>
    </message>
    <message>
        <source>…(&amp;D)</source>
        <translation>…(&amp;D)</translation>
    </message>
    <message>
        <source>the choke measured: S21 in series through a fixture, a two-port file</source>
        <translation>实测扼流圈：串联在夹具中测得的 S21，双端口文件</translation>
    </message>
    <message>
        <source>The choke measured through a fixture</source>
        <translation>夹具实测的扼流圈</translation>
    </message>
    <message>
        <source>Two-port Touchstone (*.s2p);;All files (*)</source>
        <translation>双端口 Touchstone (*.s2p);;所有文件 (*)</translation>
    </message>
    <message>
        <source>collinear J (two half-waves over a J match, one tube)</source>
        <translation>共线 J 型天线（J 形匹配段上叠两节半波，一根管）</translation>
    </message>
    <message>
        <source>height of the short leg, from the bottom of the U bend to its top</source>
        <translation>短臂高度，从U形弯底部到顶端</translation>
    </message>
    <message>
        <source>lower radiator, from the height of the short leg&apos;s top to the phasing stub&apos;s lower tube</source>
        <translation>下辐射段，从短臂顶端的高度到相位短截线的下管</translation>
    </message>
    <message>
        <source>length of the phasing stub, from the radiator to its short</source>
        <translation>相位短截线长度，从辐射体到其短路端</translation>
    </message>
    <message>
        <source>width of the phasing stub, between its two tubes</source>
        <translation>相位短截线宽度，即其两管之间的间距</translation>
    </message>
    <message>
        <source>upper radiator, from the phasing stub&apos;s upper tube to its top</source>
        <translation>上辐射段，从相位短截线的上管到顶端</translation>
    </message>
    <message>
        <source>spacing between the short leg and the radiator</source>
        <translation>短臂与辐射体之间的间距</translation>
    </message>
    <message>
        <source>total tube length along the centre lines, 2B + L + D + 2S + W + U</source>
        <translation>沿中心线的管材总长度，2B + L + D + 2S + W + U</translation>
    </message>
    <message>
        <source>to reach %1 MHz: the feed tap would have to leave the antenna (above the short element&apos;s top or below the bend); check the measurement and the lengths as built</source>
        <translation>要达到 %1 MHz：馈电点须移出天线（高于短振子顶端或低于弯头）；请检查测量结果和实际尺寸</translation>
    </message>
    <message>
        <source>feed tap %1 mm up</source>
        <translation>馈电点上移 %1 毫米</translation>
    </message>
    <message>
        <source>feed tap %1 mm down</source>
        <translation>馈电点下移 %1 毫米</translation>
    </message>
    <message>
        <source>move the feed tap up about %1 mm</source>
        <translation>馈电点上移约 %1 毫米</translation>
    </message>
    <message>
        <source>move the feed tap down about %1 mm</source>
        <translation>馈电点下移约 %1 毫米</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the cut; the tap&apos;s move</comment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>seven lengths B,C,L,S,W,U,D in mm, all above 0, with C &lt; B, in this order or as B=… pairs</source>
        <translation>应为七个尺寸 B,C,L,S,W,U,D（毫米），都大于 0，且 C &lt; B，按此顺序给出，或写作 B=… 的形式</translation>
    </message>
    <message>
        <source>cannot model it: the lengths must all be above 0, with C &lt; B, the antenna at most five wavelengths tall, and S, W and D at most one</source>
        <translation>无法建模：尺寸须都大于 0，且 C &lt; B，天线总高不超过五个波长，S、W 和 D 不超过一个波长</translation>
    </message>
    <message>
        <source>Feed tap moved up before the start, mm (negative: down) (&amp;T):</source>
        <translation>开始前馈电点上移，毫米（负为下移）(&amp;T)：</translation>
    </message>
    <message>
        <source>Feed tap moved up since the last, mm (negative: down) (&amp;T):</source>
        <translation>上次以来馈电点上移，毫米（负为下移）(&amp;T)：</translation>
    </message>
    <message>
        <source>feed tap moved up since the last mm</source>
        <translation>上次以来馈电点上移的毫米数</translation>
    </message>
    <message>
        <source>Not kept: that would put the feed tap %1 mm above the bend, off the antenna (it must stay above the bend and below the short element&apos;s top). Check the move and the lengths as built.</source>
        <translation>未保存：这样馈电点将在弯头以上 %1 毫米处，已离开天线（馈电点须在弯头以上、短振子顶端以下）。请检查移动量和实际尺寸。</translation>
    </message>
    <message>
        <source>Smith chart</source>
        <translation>史密斯圆图</translation>
    </message>
    <message>
        <source>R and X in ohm, 50 ohm at the centre</source>
        <translation>电阻、电抗单位为欧，中心为 50 欧</translation>
    </message>
    <message>
        <source>S&amp;mith chart</source>
        <translation>史密斯圆图(&amp;Z)</translation>
    </message>
    <message>
        <source>Smith chart instead of the SWR curve</source>
        <translation>以史密斯圆图代替驻波比曲线</translation>
    </message>
    <message>
        <source>Smith chart shown</source>
        <translation>已显示史密斯圆图</translation>
    </message>
    <message>
        <source>SWR curve shown</source>
        <translation>已显示驻波比曲线</translation>
    </message>
    <message>
        <source>%1: %2 MHz, %3 ohm, SWR %4</source>
        <translation>%1：%2 MHz，%3 欧，驻波比 %4</translation>
    </message>
    <message>
        <source>Export… (&amp;A)</source>
        <translation>导出(&amp;A)…</translation>
    </message>
    <message>
        <source>export the prediction</source>
        <translation>导出预测</translation>
    </message>
    <message>
        <source>Export the prediction</source>
        <translation>导出预测</translation>
    </message>
    <message>
        <source>Touchstone, as calculated and corrected (*.s1p);;NEC-2 deck of the model (*.nec)</source>
        <translation>Touchstone，按公式和修正后的曲线 (*.s1p);;模型的 NEC-2 卡片文件 (*.nec)</translation>
    </message>
    <message>
        <source>Cannot export the prediction</source>
        <translation>无法导出预测</translation>
    </message>
    <message>
        <source>exported: %1</source>
        <translation>已导出：%1</translation>
    </message>
    <message>
        <source>--save-s1p and --deck go with --predict and one frequency</source>
        <translation>--save-s1p 和 --deck 须与 --predict 及一个频率同用</translation>
    </message>
    <message>
        <source>the loss is a number of dB per 100 m from 0 to 1000, at a frequency from 0.01 to 100000 MHz (db100=10.5@145)</source>
        <translation>损耗应为每 100 米 0 至 1000 分贝，并给出 0.01 至 100000 MHz 之间的频率（db100=10.5@145）</translation>
    </message>
    <message>
        <source>Slim Jim (folded J of tube or two-wire line)</source>
        <translation>Slim Jim 天线（折叠 J 型，管材或双线馈线制作）</translation>
    </message>
    <message>
        <source>overall height, from the bottom short to the top bar</source>
        <translation>总高度，从底部短路段到顶部横梁</translation>
    </message>
    <message>
        <source>the gapped side&apos;s lower part, from the bottom short to the gap</source>
        <translation>有缺口一侧的下段，从底部短路段到缺口</translation>
    </message>
    <message>
        <source>the gap in that side</source>
        <translation>该侧的缺口</translation>
    </message>
    <message>
        <source>height of the feed tap above the bottom short, where the coax attaches</source>
        <translation>馈电抽头高度，从底部短路段到电缆连接处</translation>
    </message>
    <message>
        <source>spacing between the two sides, centre to centre</source>
        <translation>两侧之间的中心距</translation>
    </message>
    <message>
        <source>a tube&apos;s whole length, 2A + 2D - G; a line&apos;s, A + %1 mm at each end to join</source>
        <translation>管材总长 2A + 2D - G；馈线总长 A，两端各加 %1 毫米用于连接</translation>
    </message>
    <message>
        <source>0 &lt; C &lt; B, B + G &lt; A, G &gt; 0 and D &gt; 0</source>
        <translation>0 &lt; C &lt; B，B + G &lt; A，G &gt; 0 且 D &gt; 0</translation>
    </message>
    <message>
        <source>twin-lead J (cut from two-wire line)</source>
        <translation>双线 J 型天线（用双线馈线制作）</translation>
    </message>
    <message>
        <source>overall height, from the bottom short to the radiator&apos;s top</source>
        <translation>总高度，从底部短路段到辐射体顶端</translation>
    </message>
    <message>
        <source>the stub, from the bottom short to the other wire&apos;s end or notch</source>
        <translation>匹配段，从底部短路段到另一根导线的末端或切口</translation>
    </message>
    <message>
        <source>the notch in the other wire above B; 0: it ends at B, more: it goes on, unconnected</source>
        <translation>另一根导线在 B 以上的切口；0：该导线止于 B，大于 0：它继续向上但不连接</translation>
    </message>
    <message>
        <source>spacing of the line&apos;s wires, centre to centre</source>
        <translation>馈线两导线的中心距</translation>
    </message>
    <message>
        <source>the line&apos;s whole length, A + %1 mm to join the short</source>
        <translation>馈线总长，A 加 %1 毫米用于连接短路段</translation>
    </message>
    <message>
        <source>0 &lt; C &lt; B, B + N &lt; A, N &gt;= 0 and D &gt; 0</source>
        <translation>0 &lt; C &lt; B，B + N &lt; A，N &gt;= 0 且 D &gt; 0</translation>
    </message>
    <message>
        <source>Slim Jim</source>
        <translation>Slim Jim 天线</translation>
    </message>
    <message>
        <source> (whole length of tube or line)</source>
        <translation>（管材或馈线总长度）</translation>
    </message>
    <message>
        <source>Twin-lead J</source>
        <translation>双线J型天线</translation>
    </message>
    <message>
        <source> (whole length of line)</source>
        <translation>（馈线总长度）</translation>
    </message>
    <message>
        <source>copper wires %1 mm on %2 mm centres, a two-wire line of velocity factor %3 whose web and jackets are modelled as distributed series inductance (NEC-2 loading, leaving out their effect on the line&apos;s impedance and dielectric loss)</source>
        <translation>铜导线直径 %1 毫米，中心距 %2 毫米，双线馈线速度因子 %3，其绝缘带和外皮按分布串联电感建模（NEC-2 加载，未计入它们对馈线阻抗的影响和介质损耗）</translation>
    </message>
    <message>
        <source>NEC-2 model (nec2c) in free space, %1, %2 segments; no ground, mast or coax</source>
        <translation>NEC-2 模型（nec2c），自由空间，%1，%2 段；无地面、桅杆和电缆</translation>
    </message>
    <message>
        <source>NEC-2 model (nec2c) %1; %2, %3 segments</source>
        <translation>NEC-2 模型（nec2c）%1；%2，%3 段</translation>
    </message>
    <message>
        <source>corrected for the line (the rule of thumb&apos;s in brackets):</source>
        <translation>按馈线修正的尺寸（括号内为经验公式值）：</translation>
    </message>
    <message>
        <source>corrected for the line (as built in brackets):</source>
        <translation>按馈线修正的尺寸（括号内为实际制作尺寸）：</translation>
    </message>
    <message>
        <source>corrected for the line where it stands (as built in brackets):</source>
        <translation>按馈线和安装方式修正的尺寸（括号内为实际制作尺寸）：</translation>
    </message>
    <message>
        <source>corrected for the line where it stands (the rule of thumb&apos;s in brackets):</source>
        <translation>按馈线和安装方式修正的尺寸（括号内为经验公式值）：</translation>
    </message>
    <message>
        <source>prediction done, %1, %2, corrected for the line %3</source>
        <translation>预测完成，%1，%2，按馈线修正为 %3</translation>
    </message>
    <message>
        <source>cannot model it: the lengths must satisfy %1</source>
        <translation>无法建模：尺寸须满足 %1</translation>
    </message>
    <message>
        <source>cannot model it: the feed tap C must be below the top of the stub B</source>
        <translation>无法建模：馈电抽头 C 必须低于匹配段顶端 B</translation>
    </message>
    <message>
        <source>the line&apos;s wire is too thick for its spacing: the wires would come closer than a wire&apos;s radius, where the model means nothing; at most %1 mm</source>
        <translation>馈线导线相对间距过粗：两导线间隙将小于导线半径，模型失去意义；最大 %1 毫米</translation>
    </message>
    <message>
        <source>this antenna is not made of that: a twin-lead J is cut from two-wire line (--line), a J is bent from tube (--tube)</source>
        <translation>这种天线不用该材料制作：双线 J 型天线用双线馈线（--line），J 型天线用管材弯成（--tube）</translation>
    </message>
    <message>
        <source>the line&apos;s wire and spacing must be numbers above 0 (mm), its velocity factor above 0 and at most 1</source>
        <translation>馈线的线径和间距必须是大于 0 的数（毫米），速度因子须大于 0 且不大于 1</translation>
    </message>
    <message>
        <source>the lengths %1 in mm, in this order or as %2=… pairs, with %3</source>
        <translation>尺寸 %1（毫米），按此顺序或写作 %2=… 的形式，且 %3</translation>
    </message>
    <message>
        <source>one of %1, or vf=V,wire=MM,spacing=MM (velocity factor, wire diameter, spacing centre to centre)</source>
        <translation>%1 之一，或 vf=速度因子,wire=线径毫米,spacing=中心距毫米</translation>
    </message>
    <message>
        <source>the line is %1</source>
        <translation>馈线为 %1</translation>
    </message>
    <message>
        <source>the velocity factor must be above 0 and at most 1</source>
        <translation>速度因子须大于 0 且不大于 1</translation>
    </message>
    <message>
        <source>the wire&apos;s diameter must be a number above 0 (mm)</source>
        <translation>线径必须是大于 0 的数（毫米）</translation>
    </message>
    <message>
        <source>the spacing must be a number above 0 (mm)</source>
        <translation>间距必须是大于 0 的数（毫米）</translation>
    </message>
    <message>
        <source>Prediction done: %1 MHz, two-wire line of velocity factor %2</source>
        <translation>预测完成：%1 MHz，双线馈线，速度因子 %2</translation>
    </message>
    <message>
        <source>%1  %2 MHz</source>
        <translation>%1  %2 MHz</translation>
    </message>
    <message>
        <source>%1-%2MHz.pdf</source>
        <translation>%1-%2MHz.pdf</translation>
    </message>
    <message>
        <source>Usage: tolvera [--help | --version | FREQUENCY...]
       tolvera --predict [--antenna TYPE] [--tube MM | --line LINE] [INSTALLATION] [--save-s1p FILE] [--deck FILE] [--json] FREQUENCY...
       tolvera --measured FILE [--through CABLE:METRES] [--antenna TYPE] [--tube MM | --line LINE] [--json] [FREQUENCY]
       tolvera --sweep PORT [--points N] [--save FILE.s1p] [--through CABLE:METRES] [--antenna TYPE] [--tube MM | --line LINE] [--json] FREQUENCY
       tolvera --calibrate PORT short|open|load [--points N] (--range LOW,HIGH | FREQUENCY)
</source>
        <translation>用法：tolvera [--help | --version | 频率...]
      tolvera --predict [--antenna 类型] [--tube 毫米 | --line 馈线] [安装] [--save-s1p 文件] [--deck 文件] [--json] 频率...
      tolvera --measured 文件 [--through 电缆:米] [--antenna 类型] [--tube 毫米 | --line 馈线] [--json] [频率]
      tolvera --sweep 端口 [--points 点数] [--save 文件.s1p] [--through 电缆:米] [--antenna 类型] [--tube 毫米 | --line 馈线] [--json] 频率
      tolvera --calibrate 端口 short|open|load [--points 点数] (--range 低,高 | 频率)
</translation>
    </message>
    <message>
        <source>J antenna calculator: type the transmit frequency in MHz, press
&quot;输出结果(Count)&quot; (Alt+C) and read the cut lengths A to D and the total
tube length E in millimetres.
With frequencies in MHz (tolvera 145 433.5), prints A to E for each
instead of opening the window; a frequency the window would reject gets
the window&apos;s message on standard error and exit status 1.
With --predict, simulates each antenna as calculated with nec2c (NEC-2,
in free space unless told where it stands) and prints its SWR, impedance
and gain, and the lengths corrected for the tube.
With --measured, reads an analyser&apos;s sweep (Touchstone .s1p or .s2p) and
prints its lowest SWR and SWR &lt;= 2 band and, with a frequency, how much
to cut off A and B (or add) to resonate there.
With --sweep, sweeps the NanoVNA at PORT (/dev/ttyACM0, COM3, or auto)
from 0.95 to 1.05 times the frequency and prints what --measured prints.

  --predict      simulate instead of only calculating
  --measured FILE  read an analyser&apos;s sweep
  --sweep PORT   sweep an analyser
  --points N     points of the sweep (as many as the analyser gives in one scan)
  --save FILE    save the sweep as Touchstone
  --through CABLE:METRES  the coax between analyser and antenna, taken out:
                 rg58:15, or vf=0.66,db100=10.5@145:15 for a cable of your own
  --calibrate PORT STANDARD  sweep a short, an open or a load at the cable&apos;s
                 end, for an analyser that sends raw ratios (a V2)
  --range LOW,HIGH  the calibration&apos;s range in MHz
  --save-s1p FILE  the predicted curve as Touchstone, the corrected one
                 beside it (FILE-corrected.s1p)
  --deck FILE    the NEC-2 deck of the model as solved
  --antenna TYPE the type of antenna: %1 (j, the J the window calculates, if not given)
  --tube MM      the tube&apos;s outside diameter in mm (15 if not given)
  --line LINE    the two-wire line it is cut from (slimjim, twinlead): %2,
                 or vf=V,wire=MM,spacing=MM (ribbon300 for twinlead if not given)
  --json         print the predictions (one array) or the sweep as JSON
  -h, --help     show this help and exit
  -v, --version  show the version and exit
Where it stands (INSTALLATION, with --predict):
  --as-built A,B,C,D  the lengths actually built, in mm, in the type&apos;s order
                 or as A=…,B=… (the others as calculated)
  --ground KIND  free (the default), perfect, average, poor, good or sea
  --height M     the J&apos;s bottom above the ground (10); in free space, the
                 mast and coax below it
  --mast MM      a metal mast of this outside diameter, from the bend down
  --coax MM      the coax&apos;s outside diameter (RG-58 about 5)
  --choke OHMS   a choke on the coax; or --choke FILE.s2p, its S21 measured
                 in series through a fixture
  --choke-at M   its place below the J&apos;s bottom (0)
</source>
        <translation>J型天线计算器：输入发射频率（MHz），按“输出结果(Count)”（Alt+C），
即得各段尺寸 A 至 D 和管材总长度 E（毫米）。
给出频率（MHz，如 tolvera 145 433.5）时不打开窗口，逐个输出 A 至 E；
窗口不接受的频率在标准错误输出窗口的提示，退出状态为 1。
加 --predict 时用 nec2c（NEC-2，未给出安装方式时为自由空间）模拟
按计算结果制作的天线，输出驻波比、阻抗、增益和按管径修正的尺寸。
加 --measured 时读取分析仪的扫频文件（Touchstone .s1p 或 .s2p），输出
最低驻波比和驻波比≤2 的频段；给出频率时还输出 A、B 应剪短（或加长）多少。
加 --sweep 时用端口上的 NanoVNA（/dev/ttyACM0、COM3 或 auto）扫频，
范围为频率的 0.95 至 1.05 倍，输出与 --measured 相同。

  --predict      模拟性能，而不只是计算尺寸
  --measured 文件  读取分析仪的扫频文件
  --sweep 端口   用分析仪扫频
  --points 点数  扫频点数（默认为分析仪一次扫描的点数）
  --save 文件    把扫频保存为 Touchstone 文件
  --through 电缆:米  分析仪与天线之间的同轴电缆，从测量中除去：
                 rg58:15，自定电缆写作 vf=0.66,db100=10.5@145:15
  --calibrate 端口 标准件  在电缆末端扫描短路、开路或负载件，
                 用于发送原始比值的分析仪（V2）
  --range 低,高  校准的频率范围（MHz）
  --save-s1p 文件  把预测曲线保存为 Touchstone，修正后的曲线在旁边
                 （文件-corrected.s1p）
  --deck 文件    把求解的模型保存为 NEC-2 卡片文件
  --antenna 类型 天线类型：%1（不给出时为 j，即主窗口计算的 J 型天线）
  --tube 毫米    管材外径（毫米，默认 15）
  --line 馈线    制作所用的双线馈线（slimjim、twinlead）：%2，
                 或 vf=速度因子,wire=线径,spacing=间距（twinlead 默认 ribbon300）
  --json         以 JSON 输出预测（一个数组）或扫频
  -h, --help     显示本帮助并退出
  -v, --version  显示版本并退出
安装方式（安装，与 --predict 一起）：
  --as-built A,B,C,D  实际制作的尺寸（毫米），按该类型的顺序，
                 或写作 A=…,B=…（其余按计算值）
  --ground 地面  free（默认）、perfect、average、poor、good 或 sea
  --height 米    J 底部离地高度（10）；自由空间中为 J 下方桅杆和电缆的长度
  --mast 毫米    从弯头向下的金属桅杆的外径
  --coax 毫米    同轴电缆外径（RG-58 约 5）
  --choke 欧     电缆上的扼流圈；或 --choke 文件.s2p，为串联在测试夹具
                 两端口之间测得的 S21
  --choke-at 米  扼流圈位于 J 底部以下的距离（0）
</translation>
    </message>
    <message>
        <source>--line needs a line: %1</source>
        <translation>--line 需要给出馈线：%1</translation>
    </message>
    <message>
        <source>--line goes with --predict, --measured or --sweep</source>
        <translation>--line 须与 --predict、--measured 或 --sweep 一起使用</translation>
    </message>
    <message>
        <source>--tube and --line: the antenna is made of one of them</source>
        <translation>--tube 与 --line：天线只用其中一种材料制作</translation>
    </message>
    <message>
        <source>&amp;Built of:</source>
        <translation>材料(&amp;B)：</translation>
    </message>
    <message>
        <source>built of</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>管材</translation>
    </message>
    <message>
        <source>Own two-wire line</source>
        <translation>自定义双线</translation>
    </message>
    <message>
        <source>line velocity factor</source>
        <translation>馈线速度因子</translation>
    </message>
    <message>
        <source>wire </source>
        <translation>线径 </translation>
    </message>
    <message>
        <source>wire diameter mm</source>
        <translation>线径 毫米</translation>
    </message>
    <message>
        <source>spacing </source>
        <translation>线距 </translation>
    </message>
    <message>
        <source>line spacing centre to centre mm</source>
        <translation>线距（中心距） 毫米</translation>
    </message>
    <message>
        <source>300-ohm ribbon</source>
        <translation>300 欧扁平馈线</translation>
    </message>
    <message>
        <source>450-ohm window line</source>
        <translation>450 欧窗口线</translation>
    </message>
    <message>
        <source>600-ohm ladder line</source>
        <translation>600 欧明线</translation>
    </message>
    <message>
        <source>cannot model it: at this frequency its two sides are closer than 1/%1 of a wavelength, too close for NEC-2 against the antenna&apos;s length; a line spaced wider, or a higher frequency</source>
        <translation>无法建模：在此频率下，两边的间距不到波长的 1/%1，相对天线长度太近，NEC-2 无法为它建模；请改用线距更宽的馈线，或更高的频率</translation>
    </message>
    <message>
        <source>corrected for the line</source>
        <translation>按馈线修正</translation>
    </message>
    <message>
        <source>%1; NEC-2&apos;s average gain test is off by %2 dB here (a sound model keeps within %3 dB): its impedance and gains are that uncertain</source>
        <translation>%1；此处 NEC-2 平均增益检验偏离 %2 dB（可靠的模型在 %3 dB 以内）：阻抗与增益的不确定度与此相当</translation>
    </message>
    <message>
        <source>antenna type</source>
        <translation>天线类型</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>输入错误!请检查...</source>
        <translation>输入错误!请检查...</translation>
    </message>
    <message>
        <source>出错啦...</source>
        <translation>出错啦...</translation>
    </message>
    <message>
        <source>无法计算,请输入发射频率...</source>
        <translation>无法计算,请输入发射频率...</translation>
    </message>
    <message>
        <source>缺少数据...</source>
        <translation>缺少数据...</translation>
    </message>
    <message>
        <source>运行时错误 &apos;%1&apos;:

%2</source>
        <translation>运行时错误 &apos;%1&apos;:

%2</translation>
    </message>
    <message>
        <source>溢出</source>
        <translation>溢出</translation>
    </message>
</context>
</TS>
