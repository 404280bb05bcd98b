#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick: the two junction sketches (Merge.bmp,
# Diverge.bmp), the report watermark (ZEB.gif) and the small report logo (zeb_logo_s.gif).
# Run it from anywhere; it writes beside itself. Needs `convert`, `fc-match`, the Noto CJK fonts
# (the sketches' labels, in Chinese and English: both editions show the same files) and DejaVu.
set -euo pipefail
cd "$(dirname "$0")"

W=600 # sketch width; height 320 fits the sketch window's picture area unscaled
H=320

# ImageMagick takes fontconfig's families from the first face of a collection file, which in the
# Noto CJK collection is the Japanese one; its own type map can name the Traditional Chinese face.
magick_config=$(mktemp -d)
trap 'rm -rf "$magick_config"' EXIT
cjk_type() { # name, then the fontconfig pattern of the face
    local file index
    IFS=$'\t' read -r file index < <(fc-match -f '%{file}\t%{index}\n' "$2")
    [[ $file == *NotoSansCJK* ]] || {
        echo "make_pictures.sh: the font '$2' is missing (fonts-noto-cjk)" >&2
        exit 1
    }
    printf '  <type name="%s" glyphs="%s" face="%s"/>\n' "$1" "$file" "$index"
}
{
    echo '<?xml version="1.0"?>'
    echo '<typemap>'
    cjk_type Tessaro-CJK 'Noto Sans CJK TC:style=Regular'
    cjk_type Tessaro-CJK-Bold 'Noto Sans CJK TC:style=Bold'
    echo '</typemap>'
} >"$magick_config/type.xml"
export MAGICK_CONFIGURE_PATH=$magick_config
LABEL=Tessaro-CJK
LABEL_BOLD=Tessaro-CJK-Bold

# Road geometry: three through lanes 40 px wide, the inner lane on top, lane 1 next to the ramp.
TOP=90            # upper edge of the inner lane, below the two-line title
LANE=40
BOT=$((TOP + 3 * LANE)) # lower edge of lane 1 (210)
AUX=$((BOT + LANE))     # lower edge of the acceleration / deceleration lane (250)

# x as drawn for the merge; the diverge is its mirror image (traffic still runs left to right).
flip=0
X() { if ((flip)); then echo $((W - $1)); else echo "$1"; fi; }
pt() { echo "$(X "$1"),$2"; }

# Draw commands for a broken line through the given points (ImageMagick 6 mis-draws some polylines).
path() {
    while (($# > 1)); do
        printf '%s\n' -draw "line $1 $2"
        shift
    done
}

# Draw commands for the asphalt and the markings of one junction.
geometry() {
    local -a d=()
    # verge and carriageway
    d+=(-fill '#eef3e8' -draw "rectangle 0,0 $W,$H")
    d+=(-fill '#d9dfd2' -draw "rectangle 0,$((TOP - 14)) $W,$((TOP - 4))") # median strip
    d+=(-fill '#6f7275' -draw "rectangle 0,$TOP $W,$BOT")
    # auxiliary lane with its taper, and the ramp running off to the lower corner
    d+=(-draw "polygon $(pt 200 "$BOT") $(pt 540 "$BOT") $(pt 460 "$AUX") $(pt 230 "$AUX")")
    local ramp="$(pt 0 $((BOT + 105))) $(pt 200 "$BOT") $(pt 240 "$BOT") $(pt 230 "$AUX")"
    ramp+=" $(pt 60 $((AUX + 90))) $(pt 0 $((AUX + 90)))" # below the picture's lower edge
    d+=(-draw "polygon $ramp")
    # edge lines: yellow on the median side, white on the outer side and along the ramp
    d+=(-fill none -stroke '#f2c230' -strokewidth 3 -draw "line 0,$((TOP + 3)) $W,$((TOP + 3))")
    d+=(-stroke white -strokewidth 3)
    mapfile -t -O ${#d[@]} d < <(path "$(pt 0 $((BOT + 103)))" "$(pt 200 $((BOT - 2)))" "$(pt 0 $((BOT - 2)))")
    d+=(-draw "line $(pt 200 $((BOT - 1))) $(pt 240 $((BOT - 1)))")
    mapfile -t -O ${#d[@]} d < <(path "$(pt 58 $((AUX + 92)))" "$(pt 230 $((AUX - 2)))" "$(pt 460 $((AUX - 2)))" \
        "$(pt 540 $((BOT - 2)))" "$(pt $W $((BOT - 2)))")
    # dashed lane lines between the through lanes and beside the auxiliary lane
    local y x
    for y in $((TOP + LANE)) $((TOP + 2 * LANE)); do
        for ((x = 10; x < W; x += 50)); do
            d+=(-draw "line $(pt $x "$y") $(pt $((x + 26)) "$y")")
        done
    done
    for ((x = 252; x < 456; x += 24)); do
        d+=(-draw "line $(pt $x $((BOT - 1))) $(pt $((x + 12)) $((BOT - 1)))")
    done
    d+=(-stroke none)
    printf '%s\n' "${d[@]}"
}

# A white arrow pointing right, its tip at (x, y).
arrow() {
    echo -fill
    echo white
    echo -draw
    echo "polygon $(($1 - 34)),$(($2 - 3)) $(($1 - 12)),$(($2 - 3)) $(($1 - 12)),$(($2 - 9)) $1,$2 $(($1 - 12)),$(($2 + 9)) $(($1 - 12)),$(($2 + 3)) $(($1 - 34)),$(($2 + 3))"
}

# The same arrow turned by an angle (degrees, clockwise), its tip at (x, y).
turned_arrow() {
    echo -fill
    echo white
    echo -draw
    echo "translate $1,$2 rotate $3 polygon -34,-3 -12,-3 -12,-9 0,0 -12,9 -12,3 -34,3"
}

# Text at (x, y) of the baseline: colour, font, size, text.
label() {
    printf '%s\n' -fill "$3" -font "$4" -pointsize "$5" -annotate "+$1+$2" "$6"
}

# Width in pixels of a text as drawn: font, size, text.
text_width() {
    convert -font "$1" -pointsize "$2" label:"$3" -format %w info:
}

# A label in both languages, Chinese first: x, y, colour, font, size, Chinese, English.
both() {
    label "$1" "$2" "$3" "$4" "$5" "$6  $7"
}

# The same, its right end at x.
both_right() {
    both $(($1 - $(text_width "$4" "$5" "$6  $7"))) "${@:2}"
}

# A bracket above the road from x1 to x2 with a caption in both languages.
bracket() {
    local y=$((TOP - 24)) w
    printf '%s\n' -fill none -stroke '#8a2d2d' -strokewidth 2
    path "$1,$((y + 8))" "$1,$y" "$2,$y" "$2,$((y + 8))"
    printf '%s\n' -stroke none
    w=$(text_width "$LABEL_BOLD" 13 "$3  $4")
    both $((($1 + $2 - w) / 2)) $((y - 7)) '#8a2d2d' "$LABEL_BOLD" 13 "$3" "$4"
}

# What both sketches show around the junction: title, traffic direction, lanes and their arrows.
shared_parts() { # Chinese title, English title
    label 14 22 '#333333' "$LABEL_BOLD" 16 "$1"
    label 14 41 '#555555' "$LABEL" 12 "$2"
    both_right 535 28 '#555555' "$LABEL" 12 "行車方向" "Traffic direction"
    printf '%s\n' -fill '#555555' -draw "polygon 545,20 575,20 575,15 585,24 575,33 575,28 545,28"
    both 14 $((TOP + 25)) white "$LABEL" 12 "最內側車道" "Lane N (inner)"
    both 14 $((TOP + LANE + 25)) white "$LABEL" 12 "第二車道" "Lane 2"
    both 14 $((TOP + 2 * LANE + 25)) white "$LABEL" 12 "第一車道" "Lane 1"
    for y in $((TOP + 20)) $((TOP + LANE + 20)) $((TOP + 2 * LANE + 20)); do
        arrow 250 "$y"
        arrow 560 "$y"
    done
}

sketch() { # output file, then the remaining draw commands
    local out=$1
    shift
    mapfile -t g < <(geometry)
    convert -size ${W}x${H} xc:white "${g[@]}" "$@" -type TrueColor "BMP3:$out"
}

# On-ramp junction: the ramp joins from the lower left through an acceleration lane.
flip=0
mapfile -t extra < <(
    shared_parts "進口匝道和匝道匯流區" "On-ramp junction and merge area"
    arrow 420 $((BOT + 20))
    turned_arrow 170 $((AUX + 4)) -28
    both 140 312 '#333333' "$LABEL_BOLD" 13 "進口匝道" "On-ramp"
    both 280 $((AUX + 20)) '#333333' "$LABEL" 12 "加速車道" "Acceleration lane"
    bracket 200 540 "匯流區" "Merge area"
)
sketch Merge.bmp "${extra[@]}"

# Off-ramp junction: the mirror image, the ramp leaving to the lower right.
flip=1
mapfile -t extra < <(
    shared_parts "出口匝道和匝道分流區" "Off-ramp junction and diverge area"
    arrow 220 $((BOT + 20))
    turned_arrow 470 $((AUX + 24)) 28
    both_right $((W - 140)) 312 '#333333' "$LABEL_BOLD" 13 "出口匝道" "Off-ramp"
    both 150 $((AUX + 20)) '#333333' "$LABEL" 12 "減速車道" "Deceleration lane"
    bracket 60 400 "分流區" "Diverge area"
)
sketch Diverge.bmp "${extra[@]}"

# Watermark: a faint grey emblem on a transparent ground. The report stretches it to 510 x 250,
# so it is drawn in that proportion.
convert -size 612x300 xc:white \
    -fill none -stroke '#e4e4e4' -strokewidth 10 -draw "ellipse 306,150 290,136 0,360" \
    -strokewidth 4 -draw "ellipse 306,150 270,118 0,360" \
    -stroke none -fill '#e0e0e0' -font DejaVu-Sans-Bold -pointsize 150 -gravity center -annotate +0-10 "ZEB" \
    -gravity northwest \
    -fill '#e4e4e4' -draw "rectangle 166,212 446,215" -draw "rectangle 166,242 446,245" \
    -draw "rectangle 168,226 204,231" -draw "rectangle 228,226 264,231" -draw "rectangle 288,226 324,231" \
    -draw "rectangle 348,226 384,231" -draw "rectangle 408,226 444,231" \
    -transparent white ZEB.gif

# Small logo beside the report heading, 29 x 25: a blue badge with the letters and a road stripe.
convert -size 29x25 xc:none \
    -fill '#1f4e8c' -draw "roundrectangle 0,0 28,24 4,4" \
    -fill '#f2c230' -draw "rectangle 3,19 25,20" \
    -fill white -font DejaVu-Sans-Condensed-Bold -pointsize 11 -gravity north -annotate +0+3 "ZEB" \
    zeb_logo_s.gif
