# Fake PCI trees for the example program, in the layout of /sys/bus/pci/devices.

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8)))"; }
byte() { printf "\\x$(printf %02x "$1")"; }
# pci_function TREE ADDRESS VENDOR DEVICE REVISION IRQ: a function's 256 configuration bytes.
pci_function() {
  mkdir -p "$1/$2"
  { le16 "$3"; le16 "$4"; head -c 4 /dev/zero; byte "$5"; head -c 51 /dev/zero; byte "$6"; head -c 195 /dev/zero; } \
    >"$1/$2/config"
}
