object MainForm: TMainForm
  Left = 203
  Top = 250
  Width = 855
  Height = 708
  Align = alClient
  Caption = 'Setup'
  Color = clWhite
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Menu = MainMenu1
  OldCreateOrder = False
  WindowState = wsMaximized
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object BoardImage1: TBoardImage
    Left = 134
    Top = 34
    Width = 600
    Height = 561
    First = dipSwitchHighlight
    Menu = MainMenu1
    AutoSize = False
    Stretch = True
    object PCI104Highlight: TBoardHighlight
      Left = 128
      Top = 24
      Width = 353
      Height = 57
      HighlightType = htOptions
      RadioPanel = PCI104Panel
      Title = 'PCI/104 Connector'
    end
    object PC104Highlight: TBoardHighlight
      Left = 72
      Top = 472
      Width = 473
      Height = 65
      HighlightType = htOptions
      RadioPanel = PC104Panel
      Title = 'PC/104 Connector'
    end
    object header1highlight: TBoardHighlight
      Left = 504
      Top = 104
      Width = 97
      Height = 305
      HighlightType = htOptions
      RadioPanel = Header1Panel
      Title = 'Header 1'
    end
    object header2highlight: TBoardHighlight
      Left = 8
      Top = 120
      Width = 81
      Height = 289
      HighlightType = htOptions
      RadioPanel = Header2Panel
      Title = 'Header 2'
    end
    object dipSwitchHighlight: TBoardHighlight
      Left = 416
      Top = 96
      Width = 33
      Height = 25
      RadioPanel = switchPanel
      Title = 'Dip Switches'
    end
  end
  object PCI104Panel: TRadioPanel
    Left = 584
    Top = 16
    Width = 233
    Height = 9
    Lines.Strings = (
      'This is the PCI/104 connector for the board')
    BevelOuter = bvNone
    TabOrder = 1
  end
  object PC104Panel: TRadioPanel
    Left = 640
    Top = 600
    Width = 201
    Height = 9
    Lines.Strings = (
      
        'This is the PC/104 pass through connector. Any signal passing th' +
        'rough this connector is ignored by the board.')
    BevelOuter = bvNone
    TabOrder = 2
  end
  object Header1Panel: TRadioPanel
    Left = 736
    Top = 240
    Width = 201
    Height = 9
    Lines.Strings = (
      
        'This is the connector for Ports A through D on the board. For mo' +
        're information please see the manual.')
    BevelOuter = bvNone
    TabOrder = 3
  end
  object Header2Panel: TRadioPanel
    Left = 0
    Top = 120
    Width = 233
    Height = 9
    Lines.Strings = (
      
        'This is the connector for Ports E through H on the board. For mo' +
        're information please see the manual.')
    BevelOuter = bvNone
    TabOrder = 4
  end
  object switchPanel: TRadioPanel
    Left = 24
    Top = 304
    Width = 313
    Height = 97
    Lines.Strings = (
      
        'The DIP switch MUST be set to reflect the board'#39's position relati' +
        've to the processor board. For more information please see the m' +
        'anual.')
    BevelOuter = bvNone
    TabOrder = 5
    object DipSwitch1: TDipSwitch
      Left = 24
      Top = 24
      Width = 41
      Height = 41
      Orientation = otLeft
      NumSwitches = 2
      BinaryValueStr = '00'
      Value = 0
      OnMouseDown = DipSwitch1MouseDown
    end
    object ComboBox1: TComboBox
      Left = 72
      Top = 32
      Width = 225
      Height = 21
      ItemHeight = 13
      TabOrder = 0
      Text = 'Position 0 (directly on processor board)'
      OnChange = ComboBox1Change
      Items.Strings = (
        'Position 0 (directly on processor board)'
        'Position 2'
        'Position 1'
        'Position 3')
    end
  end
  object MainMenu1: TMainMenu
    Left = 16
    Top = 8
    object File1: TMenuItem
      Caption = '&File'
      object Exit2: TMenuItem
        Caption = '&Exit'
        OnClick = Exit2Click
      end
    end
    object Help1: TMenuItem
      Caption = '&Help'
      object Howtousethisprogram1: TMenuItem
        Caption = 'H&ow to use this program'
        OnClick = Howtousethisprogram1Click
      end
      object TechnicalSupport1: TMenuItem
        Caption = '&Technical Support'
        OnClick = TechnicalSupport1Click
      end
    end
  end
  object SetSup: TSetupSupporter
    CompanyName = 'Halvern'
    CardNameA = 'HX-OCTSER'
    CardNameB = 'HX-OCTSER'
    CallHow = 'between 8 am and 5 pm Pacific Time at 1-800-555-0147'
    Channels = 0
    ChangeButtons = True
    Left = 56
    Top = 8
  end
  object P0: TPanel
  end
  object P1: TPanel
  end
  object P2: TPanel
  end
  object P3: TPanel
  end
  object P4: TPanel
  end
  object P5: TPanel
  end
  object P6: TPanel
  end
  object P7: TPanel
  end
  object P8: TPanel
  end
  object P9: TPanel
  end
  object P10: TPanel
  end
  object P11: TPanel
  end
  object P12: TPanel
  end
  object P13: TPanel
  end
  object P14: TPanel
  end
  object P15: TPanel
  end
  object P16: TPanel
  end
  object P17: TPanel
  end
  object P18: TPanel
  end
  object P19: TPanel
  end
  object P20: TPanel
  end
  object P21: TPanel
  end
  object P22: TPanel
  end
  object P23: TPanel
  end
  object P24: TPanel
  end
  object P25: TPanel
  end
  object P26: TPanel
  end
  object P27: TPanel
  end
  object P28: TPanel
  end
  object P29: TPanel
  end
  object P30: TPanel
  end
  object P31: TPanel
  end
  object P32: TPanel
  end
  object P33: TPanel
  end
  object P34: TPanel
  end
  object P35: TPanel
  end
  object P36: TPanel
  end
  object P37: TPanel
  end
  object P38: TPanel
  end
  object P39: TPanel
  end
  object P40: TPanel
  end
  object P41: TPanel
  end
  object P42: TPanel
  end
  object P43: TPanel
  end
  object P44: TPanel
  end
  object P45: TPanel
  end
  object P46: TPanel
  end
  object P47: TPanel
  end
  object P48: TPanel
  end
  object P49: TPanel
  end
  object P50: TPanel
  end
  object P51: TPanel
  end
  object P52: TPanel
  end
  object P53: TPanel
  end
  object P54: TPanel
  end
  object P55: TPanel
  end
  object P56: TPanel
  end
  object P57: TPanel
  end
  object P58: TPanel
  end
  object P59: TPanel
  end
  object P60: TPanel
  end
  object P61: TPanel
  end
  object P62: TPanel
  end
  object P63: TPanel
  end
  object P64: TPanel
  end
  object P65: TPanel
  end
  object P66: TPanel
  end
  object P67: TPanel
  end
  object P68: TPanel
  end
  object P69: TPanel
  end
  object P70: TPanel
  end
  object P71: TPanel
  end
  object P72: TPanel
  end
  object P73: TPanel
  end
  object P74: TPanel
  end
  object P75: TPanel
  end
  object P76: TPanel
  end
  object P77: TPanel
  end
  object P78: TPanel
  end
  object P79: TPanel
  end
  object P80: TPanel
  end
  object P81: TPanel
  end
  object P82: TPanel
  end
  object P83: TPanel
  end
  object P84: TPanel
  end
  object P85: TPanel
  end
  object P86: TPanel
  end
  object P87: TPanel
  end
  object P88: TPanel
  end
  object P89: TPanel
  end
  object P90: TPanel
  end
  object P91: TPanel
  end
  object P92: TPanel
  end
  object P93: TPanel
  end
  object P94: TPanel
  end
  object P95: TPanel
  end
  object P96: TPanel
  end
  object P97: TPanel
  end
  object P98: TPanel
  end
  object P99: TPanel
  end
  object P100: TPanel
  end
  object P101: TPanel
  end
  object P102: TPanel
  end
  object P103: TPanel
  end
  object P104: TPanel
  end
  object P105: TPanel
  end
  object P106: TPanel
  end
  object P107: TPanel
  end
  object P108: TPanel
  end
  object P109: TPanel
  end
  object P110: TPanel
  end
  object P111: TPanel
  end
  object P112: TPanel
  end
  object P113: TPanel
  end
  object P114: TPanel
  end
  object P115: TPanel
  end
  object P116: TPanel
  end
  object P117: TPanel
  end
  object P118: TPanel
  end
  object P119: TPanel
  end
  object P120: TPanel
  end
  object P121: TPanel
  end
  object P122: TPanel
  end
  object P123: TPanel
  end
  object P124: TPanel
  end
  object P125: TPanel
  end
  object P126: TPanel
  end
  object P127: TPanel
  end
  object P128: TPanel
  end
  object P129: TPanel
  end
  object P130: TPanel
  end
  object P131: TPanel
  end
  object P132: TPanel
  end
  object P133: TPanel
  end
  object P134: TPanel
  end
  object P135: TPanel
  end
  object P136: TPanel
  end
  object P137: TPanel
  end
  object P138: TPanel
  end
  object P139: TPanel
  end
  object P140: TPanel
  end
  object P141: TPanel
  end
  object P142: TPanel
  end
  object P143: TPanel
  end
  object P144: TPanel
  end
  object P145: TPanel
  end
  object P146: TPanel
  end
  object P147: TPanel
  end
  object P148: TPanel
  end
  object P149: TPanel
  end
  object P150: TPanel
  end
  object P151: TPanel
  end
  object P152: TPanel
  end
  object P153: TPanel
  end
  object P154: TPanel
  end
  object P155: TPanel
  end
  object P156: TPanel
  end
  object P157: TPanel
  end
  object P158: TPanel
  end
  object P159: TPanel
  end
  object P160: TPanel
  end
  object P161: TPanel
  end
  object P162: TPanel
  end
  object P163: TPanel
  end
  object P164: TPanel
  end
  object P165: TPanel
  end
  object P166: TPanel
  end
  object P167: TPanel
  end
  object P168: TPanel
  end
  object P169: TPanel
  end
  object P170: TPanel
  end
  object P171: TPanel
  end
  object P172: TPanel
  end
  object P173: TPanel
  end
  object P174: TPanel
  end
  object P175: TPanel
  end
  object P176: TPanel
  end
  object P177: TPanel
  end
  object P178: TPanel
  end
  object P179: TPanel
  end
  object P180: TPanel
  end
  object P181: TPanel
  end
  object P182: TPanel
  end
  object P183: TPanel
  end
  object P184: TPanel
  end
  object P185: TPanel
  end
  object P186: TPanel
  end
  object P187: TPanel
  end
  object P188: TPanel
  end
  object P189: TPanel
  end
  object P190: TPanel
  end
  object P191: TPanel
  end
  object P192: TPanel
  end
  object P193: TPanel
  end
  object P194: TPanel
  end
  object P195: TPanel
  end
  object P196: TPanel
  end
  object P197: TPanel
  end
  object P198: TPanel
  end
  object P199: TPanel
  end
  object P200: TPanel
  end
  object P201: TPanel
  end
  object P202: TPanel
  end
  object P203: TPanel
  end
  object P204: TPanel
  end
  object P205: TPanel
  end
  object P206: TPanel
  end
  object P207: TPanel
  end
  object P208: TPanel
  end
  object P209: TPanel
  end
  object P210: TPanel
  end
  object P211: TPanel
  end
  object P212: TPanel
  end
  object P213: TPanel
  end
  object P214: TPanel
  end
  object P215: TPanel
  end
  object P216: TPanel
  end
  object P217: TPanel
  end
  object P218: TPanel
  end
  object P219: TPanel
  end
  object P220: TPanel
  end
  object P221: TPanel
  end
  object P222: TPanel
  end
  object P223: TPanel
  end
  object P224: TPanel
  end
  object P225: TPanel
  end
  object P226: TPanel
  end
  object P227: TPanel
  end
  object P228: TPanel
  end
  object P229: TPanel
  end
  object P230: TPanel
  end
  object P231: TPanel
  end
  object P232: TPanel
  end
  object P233: TPanel
  end
  object P234: TPanel
  end
  object P235: TPanel
  end
  object P236: TPanel
  end
  object P237: TPanel
  end
  object P238: TPanel
  end
  object P239: TPanel
  end
  object P240: TPanel
  end
  object P241: TPanel
  end
  object P242: TPanel
  end
  object P243: TPanel
  end
  object P244: TPanel
  end
  object P245: TPanel
  end
  object P246: TPanel
  end
  object P247: TPanel
  end
  object P248: TPanel
  end
  object P249: TPanel
  end
  object P250: TPanel
  end
  object P251: TPanel
  end
  object P252: TPanel
  end
  object P253: TPanel
  end
  object P254: TPanel
  end
  object P255: TPanel
  end
  object P256: TPanel
  end
  object P257: TPanel
  end
  object P258: TPanel
  end
  object P259: TPanel
  end
  object P260: TPanel
  end
  object P261: TPanel
  end
  object P262: TPanel
  end
  object P263: TPanel
  end
  object P264: TPanel
  end
  object P265: TPanel
  end
  object P266: TPanel
  end
  object P267: TPanel
  end
  object P268: TPanel
  end
  object P269: TPanel
  end
  object P270: TPanel
  end
  object P271: TPanel
  end
  object P272: TPanel
  end
  object P273: TPanel
  end
  object P274: TPanel
  end
  object P275: TPanel
  end
  object P276: TPanel
  end
  object P277: TPanel
  end
  object P278: TPanel
  end
  object P279: TPanel
  end
  object P280: TPanel
  end
  object P281: TPanel
  end
  object P282: TPanel
  end
  object P283: TPanel
  end
  object P284: TPanel
  end
  object P285: TPanel
  end
  object P286: TPanel
  end
  object P287: TPanel
  end
  object P288: TPanel
  end
  object P289: TPanel
  end
  object P290: TPanel
  end
  object P291: TPanel
  end
  object P292: TPanel
  end
  object P293: TPanel
  end
  object P294: TPanel
  end
  object P295: TPanel
  end
  object P296: TPanel
  end
  object P297: TPanel
  end
  object P298: TPanel
  end
  object P299: TPanel
  end
  object P300: TPanel
  end
  object P301: TPanel
  end
  object P302: TPanel
  end
  object P303: TPanel
  end
  object P304: TPanel
  end
  object P305: TPanel
  end
  object P306: TPanel
  end
  object P307: TPanel
  end
  object P308: TPanel
  end
  object P309: TPanel
  end
  object P310: TPanel
  end
  object P311: TPanel
  end
  object P312: TPanel
  end
  object P313: TPanel
  end
  object P314: TPanel
  end
  object P315: TPanel
  end
  object P316: TPanel
  end
  object P317: TPanel
  end
  object P318: TPanel
  end
  object P319: TPanel
  end
  object P320: TPanel
  end
  object P321: TPanel
  end
  object P322: TPanel
  end
  object P323: TPanel
  end
  object P324: TPanel
  end
  object P325: TPanel
  end
  object P326: TPanel
  end
  object P327: TPanel
  end
  object P328: TPanel
  end
  object P329: TPanel
  end
  object P330: TPanel
  end
  object P331: TPanel
  end
  object P332: TPanel
  end
  object P333: TPanel
  end
  object P334: TPanel
  end
  object P335: TPanel
  end
  object P336: TPanel
  end
  object P337: TPanel
  end
  object P338: TPanel
  end
  object P339: TPanel
  end
  object P340: TPanel
  end
  object P341: TPanel
  end
  object P342: TPanel
  end
  object P343: TPanel
  end
  object P344: TPanel
  end
  object P345: TPanel
  end
  object P346: TPanel
  end
  object P347: TPanel
  end
  object P348: TPanel
  end
  object P349: TPanel
  end
  object P350: TPanel
  end
  object P351: TPanel
  end
  object P352: TPanel
  end
  object P353: TPanel
  end
  object P354: TPanel
  end
  object P355: TPanel
  end
  object P356: TPanel
  end
  object P357: TPanel
  end
  object P358: TPanel
  end
  object P359: TPanel
  end
  object P360: TPanel
  end
  object P361: TPanel
  end
  object P362: TPanel
  end
  object P363: TPanel
  end
  object P364: TPanel
  end
  object P365: TPanel
  end
  object P366: TPanel
  end
  object P367: TPanel
  end
  object P368: TPanel
  end
  object P369: TPanel
  end
  object P370: TPanel
  end
  object P371: TPanel
  end
  object P372: TPanel
  end
  object P373: TPanel
  end
  object P374: TPanel
  end
  object P375: TPanel
  end
  object P376: TPanel
  end
  object P377: TPanel
  end
  object P378: TPanel
  end
  object P379: TPanel
  end
  object P380: TPanel
  end
  object P381: TPanel
  end
  object P382: TPanel
  end
  object P383: TPanel
  end
  object P384: TPanel
  end
  object P385: TPanel
  end
  object P386: TPanel
  end
  object P387: TPanel
  end
  object P388: TPanel
  end
  object P389: TPanel
  end
  object P390: TPanel
  end
  object P391: TPanel
  end
  object P392: TPanel
  end
  object P393: TPanel
  end
  object P394: TPanel
  end
  object P395: TPanel
  end
  object P396: TPanel
  end
  object P397: TPanel
  end
  object P398: TPanel
  end
  object P399: TPanel
  end
  object P400: TPanel
  end
  object P401: TPanel
  end
  object P402: TPanel
  end
  object P403: TPanel
  end
  object P404: TPanel
  end
  object P405: TPanel
  end
  object P406: TPanel
  end
  object P407: TPanel
  end
  object P408: TPanel
  end
  object P409: TPanel
  end
  object P410: TPanel
  end
  object P411: TPanel
  end
  object P412: TPanel
  end
  object P413: TPanel
  end
  object P414: TPanel
  end
  object P415: TPanel
  end
  object P416: TPanel
  end
  object P417: TPanel
  end
  object P418: TPanel
  end
  object P419: TPanel
  end
  object P420: TPanel
  end
  object P421: TPanel
  end
  object P422: TPanel
  end
  object P423: TPanel
  end
  object P424: TPanel
  end
  object P425: TPanel
  end
  object P426: TPanel
  end
  object P427: TPanel
  end
  object P428: TPanel
  end
  object P429: TPanel
  end
  object P430: TPanel
  end
  object P431: TPanel
  end
  object P432: TPanel
  end
  object P433: TPanel
  end
  object P434: TPanel
  end
  object P435: TPanel
  end
  object P436: TPanel
  end
  object P437: TPanel
  end
  object P438: TPanel
  end
  object P439: TPanel
  end
  object P440: TPanel
  end
  object P441: TPanel
  end
  object P442: TPanel
  end
  object P443: TPanel
  end
  object P444: TPanel
  end
  object P445: TPanel
  end
  object P446: TPanel
  end
  object P447: TPanel
  end
  object P448: TPanel
  end
  object P449: TPanel
  end
  object P450: TPanel
  end
  object P451: TPanel
  end
  object P452: TPanel
  end
  object P453: TPanel
  end
  object P454: TPanel
  end
  object P455: TPanel
  end
  object P456: TPanel
  end
  object P457: TPanel
  end
  object P458: TPanel
  end
  object P459: TPanel
  end
  object P460: TPanel
  end
  object P461: TPanel
  end
  object P462: TPanel
  end
  object P463: TPanel
  end
  object P464: TPanel
  end
  object P465: TPanel
  end
  object P466: TPanel
  end
  object P467: TPanel
  end
  object P468: TPanel
  end
  object P469: TPanel
  end
  object P470: TPanel
  end
  object P471: TPanel
  end
  object P472: TPanel
  end
  object P473: TPanel
  end
  object P474: TPanel
  end
  object P475: TPanel
  end
  object P476: TPanel
  end
  object P477: TPanel
  end
  object P478: TPanel
  end
  object P479: TPanel
  end
  object P480: TPanel
  end
  object P481: TPanel
  end
  object P482: TPanel
  end
  object P483: TPanel
  end
  object P484: TPanel
  end
  object P485: TPanel
  end
  object P486: TPanel
  end
  object P487: TPanel
  end
  object P488: TPanel
  end
  object P489: TPanel
  end
  object P490: TPanel
  end
  object P491: TPanel
  end
  object P492: TPanel
  end
  object P493: TPanel
  end
  object P494: TPanel
  end
  object P495: TPanel
  end
  object P496: TPanel
  end
  object P497: TPanel
  end
  object P498: TPanel
  end
  object P499: TPanel
  end
  object P500: TPanel
  end
  object P501: TPanel
  end
  object P502: TPanel
  end
  object P503: TPanel
  end
  object P504: TPanel
  end
  object P505: TPanel
  end
  object P506: TPanel
  end
  object P507: TPanel
  end
  object P508: TPanel
  end
  object P509: TPanel
  end
  object P510: TPanel
  end
  object P511: TPanel
  end
  object P512: TPanel
  end
  object P513: TPanel
  end
  object P514: TPanel
  end
  object P515: TPanel
  end
  object P516: TPanel
  end
  object P517: TPanel
  end
  object P518: TPanel
  end
  object P519: TPanel
  end
  object P520: TPanel
  end
  object P521: TPanel
  end
  object P522: TPanel
  end
  object P523: TPanel
  end
  object P524: TPanel
  end
  object P525: TPanel
  end
  object P526: TPanel
  end
  object P527: TPanel
  end
  object P528: TPanel
  end
  object P529: TPanel
  end
  object P530: TPanel
  end
  object P531: TPanel
  end
  object P532: TPanel
  end
  object P533: TPanel
  end
  object P534: TPanel
  end
  object P535: TPanel
  end
  object P536: TPanel
  end
  object P537: TPanel
  end
  object P538: TPanel
  end
  object P539: TPanel
  end
  object P540: TPanel
  end
  object P541: TPanel
  end
  object P542: TPanel
  end
  object P543: TPanel
  end
  object P544: TPanel
  end
  object P545: TPanel
  end
  object P546: TPanel
  end
  object P547: TPanel
  end
  object P548: TPanel
  end
  object P549: TPanel
  end
  object P550: TPanel
  end
  object P551: TPanel
  end
  object P552: TPanel
  end
  object P553: TPanel
  end
  object P554: TPanel
  end
  object P555: TPanel
  end
  object P556: TPanel
  end
  object P557: TPanel
  end
  object P558: TPanel
  end
  object P559: TPanel
  end
  object P560: TPanel
  end
  object P561: TPanel
  end
  object P562: TPanel
  end
  object P563: TPanel
  end
  object P564: TPanel
  end
  object P565: TPanel
  end
  object P566: TPanel
  end
  object P567: TPanel
  end
  object P568: TPanel
  end
  object P569: TPanel
  end
  object P570: TPanel
  end
  object P571: TPanel
  end
  object P572: TPanel
  end
  object P573: TPanel
  end
  object P574: TPanel
  end
  object P575: TPanel
  end
  object P576: TPanel
  end
  object P577: TPanel
  end
  object P578: TPanel
  end
  object P579: TPanel
  end
  object P580: TPanel
  end
  object P581: TPanel
  end
  object P582: TPanel
  end
  object P583: TPanel
  end
  object P584: TPanel
  end
  object P585: TPanel
  end
  object P586: TPanel
  end
  object P587: TPanel
  end
  object P588: TPanel
  end
  object P589: TPanel
  end
  object P590: TPanel
  end
  object P591: TPanel
  end
  object P592: TPanel
  end
  object P593: TPanel
  end
  object P594: TPanel
  end
  object P595: TPanel
  end
  object P596: TPanel
  end
  object P597: TPanel
  end
  object P598: TPanel
  end
  object P599: TPanel
  end
  object P600: TPanel
  end
  object P601: TPanel
  end
  object P602: TPanel
  end
  object P603: TPanel
  end
  object P604: TPanel
  end
  object P605: TPanel
  end
  object P606: TPanel
  end
  object P607: TPanel
  end
  object P608: TPanel
  end
  object P609: TPanel
  end
  object P610: TPanel
  end
  object P611: TPanel
  end
  object P612: TPanel
  end
  object P613: TPanel
  end
  object P614: TPanel
  end
  object P615: TPanel
  end
  object P616: TPanel
  end
  object P617: TPanel
  end
  object P618: TPanel
  end
  object P619: TPanel
  end
  object P620: TPanel
  end
  object P621: TPanel
  end
  object P622: TPanel
  end
  object P623: TPanel
  end
  object P624: TPanel
  end
  object P625: TPanel
  end
  object P626: TPanel
  end
  object P627: TPanel
  end
  object P628: TPanel
  end
  object P629: TPanel
  end
  object P630: TPanel
  end
  object P631: TPanel
  end
  object P632: TPanel
  end
  object P633: TPanel
  end
  object P634: TPanel
  end
  object P635: TPanel
  end
  object P636: TPanel
  end
  object P637: TPanel
  end
  object P638: TPanel
  end
  object P639: TPanel
  end
  object P640: TPanel
  end
  object P641: TPanel
  end
  object P642: TPanel
  end
  object P643: TPanel
  end
  object P644: TPanel
  end
  object P645: TPanel
  end
  object P646: TPanel
  end
  object P647: TPanel
  end
  object P648: TPanel
  end
  object P649: TPanel
  end
  object P650: TPanel
  end
  object P651: TPanel
  end
  object P652: TPanel
  end
  object P653: TPanel
  end
  object P654: TPanel
  end
  object P655: TPanel
  end
  object P656: TPanel
  end
  object P657: TPanel
  end
  object P658: TPanel
  end
  object P659: TPanel
  end
  object P660: TPanel
  end
  object P661: TPanel
  end
  object P662: TPanel
  end
  object P663: TPanel
  end
  object P664: TPanel
  end
  object P665: TPanel
  end
  object P666: TPanel
  end
  object P667: TPanel
  end
  object P668: TPanel
  end
  object P669: TPanel
  end
  object P670: TPanel
  end
  object P671: TPanel
  end
  object P672: TPanel
  end
  object P673: TPanel
  end
  object P674: TPanel
  end
  object P675: TPanel
  end
  object P676: TPanel
  end
  object P677: TPanel
  end
  object P678: TPanel
  end
  object P679: TPanel
  end
  object P680: TPanel
  end
  object P681: TPanel
  end
  object P682: TPanel
  end
  object P683: TPanel
  end
  object P684: TPanel
  end
  object P685: TPanel
  end
  object P686: TPanel
  end
  object P687: TPanel
  end
  object P688: TPanel
  end
  object P689: TPanel
  end
  object P690: TPanel
  end
  object P691: TPanel
  end
  object P692: TPanel
  end
  object P693: TPanel
  end
  object P694: TPanel
  end
  object P695: TPanel
  end
  object P696: TPanel
  end
  object P697: TPanel
  end
  object P698: TPanel
  end
  object P699: TPanel
  end
  object P700: TPanel
  end
  object P701: TPanel
  end
  object P702: TPanel
  end
  object P703: TPanel
  end
  object P704: TPanel
  end
  object P705: TPanel
  end
  object P706: TPanel
  end
  object P707: TPanel
  end
  object P708: TPanel
  end
  object P709: TPanel
  end
  object P710: TPanel
  end
  object P711: TPanel
  end
  object P712: TPanel
  end
  object P713: TPanel
  end
  object P714: TPanel
  end
  object P715: TPanel
  end
  object P716: TPanel
  end
  object P717: TPanel
  end
  object P718: TPanel
  end
  object P719: TPanel
  end
  object P720: TPanel
  end
  object P721: TPanel
  end
  object P722: TPanel
  end
  object P723: TPanel
  end
  object P724: TPanel
  end
  object P725: TPanel
  end
  object P726: TPanel
  end
  object P727: TPanel
  end
  object P728: TPanel
  end
  object P729: TPanel
  end
  object P730: TPanel
  end
  object P731: TPanel
  end
  object P732: TPanel
  end
  object P733: TPanel
  end
  object P734: TPanel
  end
  object P735: TPanel
  end
  object P736: TPanel
  end
  object P737: TPanel
  end
  object P738: TPanel
  end
  object P739: TPanel
  end
  object P740: TPanel
  end
  object P741: TPanel
  end
  object P742: TPanel
  end
  object P743: TPanel
  end
  object P744: TPanel
  end
  object P745: TPanel
  end
  object P746: TPanel
  end
  object P747: TPanel
  end
  object P748: TPanel
  end
  object P749: TPanel
  end
  object P750: TPanel
  end
  object P751: TPanel
  end
  object P752: TPanel
  end
  object P753: TPanel
  end
  object P754: TPanel
  end
  object P755: TPanel
  end
  object P756: TPanel
  end
  object P757: TPanel
  end
  object P758: TPanel
  end
  object P759: TPanel
  end
  object P760: TPanel
  end
  object P761: TPanel
  end
  object P762: TPanel
  end
  object P763: TPanel
  end
  object P764: TPanel
  end
  object P765: TPanel
  end
  object P766: TPanel
  end
  object P767: TPanel
  end
  object P768: TPanel
  end
  object P769: TPanel
  end
  object P770: TPanel
  end
  object P771: TPanel
  end
  object P772: TPanel
  end
  object P773: TPanel
  end
  object P774: TPanel
  end
  object P775: TPanel
  end
  object P776: TPanel
  end
  object P777: TPanel
  end
  object P778: TPanel
  end
  object P779: TPanel
  end
  object P780: TPanel
  end
  object P781: TPanel
  end
  object P782: TPanel
  end
  object P783: TPanel
  end
  object P784: TPanel
  end
  object P785: TPanel
  end
  object P786: TPanel
  end
  object P787: TPanel
  end
  object P788: TPanel
  end
  object P789: TPanel
  end
  object P790: TPanel
  end
  object P791: TPanel
  end
  object P792: TPanel
  end
  object P793: TPanel
  end
  object P794: TPanel
  end
  object P795: TPanel
  end
  object P796: TPanel
  end
  object P797: TPanel
  end
  object P798: TPanel
  end
  object P799: TPanel
  end
  object P800: TPanel
  end
  object P801: TPanel
  end
  object P802: TPanel
  end
  object P803: TPanel
  end
  object P804: TPanel
  end
  object P805: TPanel
  end
  object P806: TPanel
  end
  object P807: TPanel
  end
  object P808: TPanel
  end
  object P809: TPanel
  end
  object P810: TPanel
  end
  object P811: TPanel
  end
  object P812: TPanel
  end
  object P813: TPanel
  end
  object P814: TPanel
  end
  object P815: TPanel
  end
  object P816: TPanel
  end
  object P817: TPanel
  end
  object P818: TPanel
  end
  object P819: TPanel
  end
  object P820: TPanel
  end
  object P821: TPanel
  end
  object P822: TPanel
  end
  object P823: TPanel
  end
  object P824: TPanel
  end
  object P825: TPanel
  end
  object P826: TPanel
  end
  object P827: TPanel
  end
  object P828: TPanel
  end
  object P829: TPanel
  end
  object P830: TPanel
  end
  object P831: TPanel
  end
  object P832: TPanel
  end
  object P833: TPanel
  end
  object P834: TPanel
  end
  object P835: TPanel
  end
  object P836: TPanel
  end
  object P837: TPanel
  end
  object P838: TPanel
  end
  object P839: TPanel
  end
  object P840: TPanel
  end
  object P841: TPanel
  end
  object P842: TPanel
  end
  object P843: TPanel
  end
  object P844: TPanel
  end
  object P845: TPanel
  end
  object P846: TPanel
  end
  object P847: TPanel
  end
  object P848: TPanel
  end
  object P849: TPanel
  end
  object P850: TPanel
  end
  object P851: TPanel
  end
  object P852: TPanel
  end
  object P853: TPanel
  end
  object P854: TPanel
  end
  object P855: TPanel
  end
  object P856: TPanel
  end
  object P857: TPanel
  end
  object P858: TPanel
  end
  object P859: TPanel
  end
  object P860: TPanel
  end
  object P861: TPanel
  end
  object P862: TPanel
  end
  object P863: TPanel
  end
  object P864: TPanel
  end
  object P865: TPanel
  end
  object P866: TPanel
  end
  object P867: TPanel
  end
  object P868: TPanel
  end
  object P869: TPanel
  end
  object P870: TPanel
  end
  object P871: TPanel
  end
  object P872: TPanel
  end
  object P873: TPanel
  end
  object P874: TPanel
  end
  object P875: TPanel
  end
  object P876: TPanel
  end
  object P877: TPanel
  end
  object P878: TPanel
  end
  object P879: TPanel
  end
  object P880: TPanel
  end
  object P881: TPanel
  end
  object P882: TPanel
  end
  object P883: TPanel
  end
  object P884: TPanel
  end
  object P885: TPanel
  end
  object P886: TPanel
  end
  object P887: TPanel
  end
  object P888: TPanel
  end
  object P889: TPanel
  end
  object P890: TPanel
  end
  object P891: TPanel
  end
  object P892: TPanel
  end
  object P893: TPanel
  end
  object P894: TPanel
  end
  object P895: TPanel
  end
  object P896: TPanel
  end
  object P897: TPanel
  end
  object P898: TPanel
  end
  object P899: TPanel
  end
  object P900: TPanel
  end
  object P901: TPanel
  end
  object P902: TPanel
  end
  object P903: TPanel
  end
  object P904: TPanel
  end
  object P905: TPanel
  end
  object P906: TPanel
  end
  object P907: TPanel
  end
  object P908: TPanel
  end
  object P909: TPanel
  end
  object P910: TPanel
  end
  object P911: TPanel
  end
  object P912: TPanel
  end
  object P913: TPanel
  end
  object P914: TPanel
  end
  object P915: TPanel
  end
  object P916: TPanel
  end
  object P917: TPanel
  end
  object P918: TPanel
  end
  object P919: TPanel
  end
  object P920: TPanel
  end
  object P921: TPanel
  end
  object P922: TPanel
  end
  object P923: TPanel
  end
  object P924: TPanel
  end
  object P925: TPanel
  end
  object P926: TPanel
  end
  object P927: TPanel
  end
  object P928: TPanel
  end
  object P929: TPanel
  end
  object P930: TPanel
  end
  object P931: TPanel
  end
  object P932: TPanel
  end
  object P933: TPanel
  end
  object P934: TPanel
  end
  object P935: TPanel
  end
  object P936: TPanel
  end
  object P937: TPanel
  end
  object P938: TPanel
  end
  object P939: TPanel
  end
  object P940: TPanel
  end
  object P941: TPanel
  end
  object P942: TPanel
  end
  object P943: TPanel
  end
  object P944: TPanel
  end
  object P945: TPanel
  end
  object P946: TPanel
  end
  object P947: TPanel
  end
  object P948: TPanel
  end
  object P949: TPanel
  end
  object P950: TPanel
  end
  object P951: TPanel
  end
  object P952: TPanel
  end
  object P953: TPanel
  end
  object P954: TPanel
  end
  object P955: TPanel
  end
  object P956: TPanel
  end
  object P957: TPanel
  end
  object P958: TPanel
  end
  object P959: TPanel
  end
  object P960: TPanel
  end
  object P961: TPanel
  end
  object P962: TPanel
  end
  object P963: TPanel
  end
  object P964: TPanel
  end
  object P965: TPanel
  end
  object P966: TPanel
  end
  object P967: TPanel
  end
  object P968: TPanel
  end
  object P969: TPanel
  end
  object P970: TPanel
  end
  object P971: TPanel
  end
  object P972: TPanel
  end
  object P973: TPanel
  end
  object P974: TPanel
  end
  object P975: TPanel
  end
  object P976: TPanel
  end
  object P977: TPanel
  end
  object P978: TPanel
  end
  object P979: TPanel
  end
  object P980: TPanel
  end
  object P981: TPanel
  end
  object P982: TPanel
  end
  object P983: TPanel
  end
  object P984: TPanel
  end
  object P985: TPanel
  end
  object P986: TPanel
  end
  object P987: TPanel
  end
  object P988: TPanel
  end
  object P989: TPanel
  end
  object P990: TPanel
  end
  object P991: TPanel
  end
  object P992: TPanel
  end
  object P993: TPanel
  end
  object P994: TPanel
  end
  object P995: TPanel
  end
  object P996: TPanel
  end
  object P997: TPanel
  end
  object P998: TPanel
  end
  object P999: TPanel
  end
  object P1000: TPanel
  end
  object P1001: TPanel
  end
  object P1002: TPanel
  end
  object P1003: TPanel
  end
  object P1004: TPanel
  end
  object P1005: TPanel
  end
  object P1006: TPanel
  end
  object P1007: TPanel
  end
  object P1008: TPanel
  end
  object P1009: TPanel
  end
  object P1010: TPanel
  end
  object P1011: TPanel
  end
  object P1012: TPanel
  end
  object P1013: TPanel
  end
  object P1014: TPanel
  end
  object P1015: TPanel
  end
  object P1016: TPanel
  end
  object P1017: TPanel
  end
  object P1018: TPanel
  end
  object P1019: TPanel
  end
  object P1020: TPanel
  end
  object P1021: TPanel
  end
  object P1022: TPanel
  end
  object P1023: TPanel
  end
  object P1024: TPanel
  end
  object P1025: TPanel
  end
  object P1026: TPanel
  end
  object P1027: TPanel
  end
  object P1028: TPanel
  end
  object P1029: TPanel
  end
  object P1030: TPanel
  end
  object P1031: TPanel
  end
  object P1032: TPanel
  end
  object P1033: TPanel
  end
  object P1034: TPanel
  end
  object P1035: TPanel
  end
  object P1036: TPanel
  end
  object P1037: TPanel
  end
  object P1038: TPanel
  end
  object P1039: TPanel
  end
  object P1040: TPanel
  end
  object P1041: TPanel
  end
  object P1042: TPanel
  end
  object P1043: TPanel
  end
  object P1044: TPanel
  end
  object P1045: TPanel
  end
  object P1046: TPanel
  end
  object P1047: TPanel
  end
  object P1048: TPanel
  end
  object P1049: TPanel
  end
  object P1050: TPanel
  end
  object P1051: TPanel
  end
  object P1052: TPanel
  end
  object P1053: TPanel
  end
  object P1054: TPanel
  end
  object P1055: TPanel
  end
  object P1056: TPanel
  end
  object P1057: TPanel
  end
  object P1058: TPanel
  end
  object P1059: TPanel
  end
  object P1060: TPanel
  end
  object P1061: TPanel
  end
  object P1062: TPanel
  end
  object P1063: TPanel
  end
  object P1064: TPanel
  end
  object P1065: TPanel
  end
  object P1066: TPanel
  end
  object P1067: TPanel
  end
  object P1068: TPanel
  end
  object P1069: TPanel
  end
  object P1070: TPanel
  end
  object P1071: TPanel
  end
  object P1072: TPanel
  end
  object P1073: TPanel
  end
  object P1074: TPanel
  end
  object P1075: TPanel
  end
  object P1076: TPanel
  end
  object P1077: TPanel
  end
  object P1078: TPanel
  end
  object P1079: TPanel
  end
  object P1080: TPanel
  end
  object P1081: TPanel
  end
  object P1082: TPanel
  end
  object P1083: TPanel
  end
  object P1084: TPanel
  end
  object P1085: TPanel
  end
  object P1086: TPanel
  end
  object P1087: TPanel
  end
  object P1088: TPanel
  end
  object P1089: TPanel
  end
  object P1090: TPanel
  end
  object P1091: TPanel
  end
  object P1092: TPanel
  end
  object P1093: TPanel
  end
  object P1094: TPanel
  end
  object P1095: TPanel
  end
  object P1096: TPanel
  end
  object P1097: TPanel
  end
  object P1098: TPanel
  end
  object P1099: TPanel
  end
  object P1100: TPanel
  end
  object P1101: TPanel
  end
  object P1102: TPanel
  end
  object P1103: TPanel
  end
  object P1104: TPanel
  end
  object P1105: TPanel
  end
  object P1106: TPanel
  end
  object P1107: TPanel
  end
  object P1108: TPanel
  end
  object P1109: TPanel
  end
  object P1110: TPanel
  end
  object P1111: TPanel
  end
  object P1112: TPanel
  end
  object P1113: TPanel
  end
  object P1114: TPanel
  end
  object P1115: TPanel
  end
  object P1116: TPanel
  end
  object P1117: TPanel
  end
  object P1118: TPanel
  end
  object P1119: TPanel
  end
  object P1120: TPanel
  end
  object P1121: TPanel
  end
  object P1122: TPanel
  end
  object P1123: TPanel
  end
  object P1124: TPanel
  end
  object P1125: TPanel
  end
  object P1126: TPanel
  end
  object P1127: TPanel
  end
  object P1128: TPanel
  end
  object P1129: TPanel
  end
  object P1130: TPanel
  end
  object P1131: TPanel
  end
  object P1132: TPanel
  end
  object P1133: TPanel
  end
  object P1134: TPanel
  end
  object P1135: TPanel
  end
  object P1136: TPanel
  end
  object P1137: TPanel
  end
  object P1138: TPanel
  end
  object P1139: TPanel
  end
  object P1140: TPanel
  end
  object P1141: TPanel
  end
  object P1142: TPanel
  end
  object P1143: TPanel
  end
  object P1144: TPanel
  end
  object P1145: TPanel
  end
  object P1146: TPanel
  end
  object P1147: TPanel
  end
  object P1148: TPanel
  end
  object P1149: TPanel
  end
  object P1150: TPanel
  end
  object P1151: TPanel
  end
  object P1152: TPanel
  end
  object P1153: TPanel
  end
  object P1154: TPanel
  end
  object P1155: TPanel
  end
  object P1156: TPanel
  end
  object P1157: TPanel
  end
  object P1158: TPanel
  end
  object P1159: TPanel
  end
  object P1160: TPanel
  end
  object P1161: TPanel
  end
  object P1162: TPanel
  end
  object P1163: TPanel
  end
  object P1164: TPanel
  end
  object P1165: TPanel
  end
  object P1166: TPanel
  end
  object P1167: TPanel
  end
  object P1168: TPanel
  end
  object P1169: TPanel
  end
  object P1170: TPanel
  end
  object P1171: TPanel
  end
  object P1172: TPanel
  end
  object P1173: TPanel
  end
  object P1174: TPanel
  end
  object P1175: TPanel
  end
  object P1176: TPanel
  end
  object P1177: TPanel
  end
  object P1178: TPanel
  end
  object P1179: TPanel
  end
  object P1180: TPanel
  end
  object P1181: TPanel
  end
  object P1182: TPanel
  end
  object P1183: TPanel
  end
  object P1184: TPanel
  end
  object P1185: TPanel
  end
  object P1186: TPanel
  end
  object P1187: TPanel
  end
  object P1188: TPanel
  end
  object P1189: TPanel
  end
  object P1190: TPanel
  end
  object P1191: TPanel
  end
  object P1192: TPanel
  end
  object P1193: TPanel
  end
  object P1194: TPanel
  end
  object P1195: TPanel
  end
  object P1196: TPanel
  end
  object P1197: TPanel
  end
  object P1198: TPanel
  end
  object P1199: TPanel
  end
  object P1200: TPanel
  end
  object P1201: TPanel
  end
  object P1202: TPanel
  end
  object P1203: TPanel
  end
  object P1204: TPanel
  end
  object P1205: TPanel
  end
  object P1206: TPanel
  end
  object P1207: TPanel
  end
  object P1208: TPanel
  end
  object P1209: TPanel
  end
  object P1210: TPanel
  end
  object P1211: TPanel
  end
  object P1212: TPanel
  end
  object P1213: TPanel
  end
  object P1214: TPanel
  end
  object P1215: TPanel
  end
  object P1216: TPanel
  end
  object P1217: TPanel
  end
  object P1218: TPanel
  end
  object P1219: TPanel
  end
  object P1220: TPanel
  end
  object P1221: TPanel
  end
  object P1222: TPanel
  end
  object P1223: TPanel
  end
  object P1224: TPanel
  end
  object P1225: TPanel
  end
  object P1226: TPanel
  end
  object P1227: TPanel
  end
  object P1228: TPanel
  end
  object P1229: TPanel
  end
  object P1230: TPanel
  end
  object P1231: TPanel
  end
  object P1232: TPanel
  end
  object P1233: TPanel
  end
  object P1234: TPanel
  end
  object P1235: TPanel
  end
  object P1236: TPanel
  end
  object P1237: TPanel
  end
  object P1238: TPanel
  end
  object P1239: TPanel
  end
  object P1240: TPanel
  end
  object P1241: TPanel
  end
  object P1242: TPanel
  end
  object P1243: TPanel
  end
  object P1244: TPanel
  end
  object P1245: TPanel
  end
  object P1246: TPanel
  end
  object P1247: TPanel
  end
  object P1248: TPanel
  end
  object P1249: TPanel
  end
  object P1250: TPanel
  end
  object P1251: TPanel
  end
  object P1252: TPanel
  end
  object P1253: TPanel
  end
  object P1254: TPanel
  end
  object P1255: TPanel
  end
  object P1256: TPanel
  end
  object P1257: TPanel
  end
  object P1258: TPanel
  end
  object P1259: TPanel
  end
  object P1260: TPanel
  end
  object P1261: TPanel
  end
  object P1262: TPanel
  end
  object P1263: TPanel
  end
  object P1264: TPanel
  end
  object P1265: TPanel
  end
  object P1266: TPanel
  end
  object P1267: TPanel
  end
  object P1268: TPanel
  end
  object P1269: TPanel
  end
  object P1270: TPanel
  end
  object P1271: TPanel
  end
  object P1272: TPanel
  end
  object P1273: TPanel
  end
  object P1274: TPanel
  end
  object P1275: TPanel
  end
  object P1276: TPanel
  end
  object P1277: TPanel
  end
  object P1278: TPanel
  end
  object P1279: TPanel
  end
  object P1280: TPanel
  end
  object P1281: TPanel
  end
  object P1282: TPanel
  end
  object P1283: TPanel
  end
  object P1284: TPanel
  end
  object P1285: TPanel
  end
  object P1286: TPanel
  end
  object P1287: TPanel
  end
  object P1288: TPanel
  end
  object P1289: TPanel
  end
  object P1290: TPanel
  end
  object P1291: TPanel
  end
  object P1292: TPanel
  end
  object P1293: TPanel
  end
  object P1294: TPanel
  end
  object P1295: TPanel
  end
  object P1296: TPanel
  end
  object P1297: TPanel
  end
  object P1298: TPanel
  end
  object P1299: TPanel
  end
  object P1300: TPanel
  end
  object P1301: TPanel
  end
  object P1302: TPanel
  end
  object P1303: TPanel
  end
  object P1304: TPanel
  end
  object P1305: TPanel
  end
  object P1306: TPanel
  end
  object P1307: TPanel
  end
  object P1308: TPanel
  end
  object P1309: TPanel
  end
  object P1310: TPanel
  end
  object P1311: TPanel
  end
  object P1312: TPanel
  end
  object P1313: TPanel
  end
  object P1314: TPanel
  end
  object P1315: TPanel
  end
  object P1316: TPanel
  end
  object P1317: TPanel
  end
  object P1318: TPanel
  end
  object P1319: TPanel
  end
  object P1320: TPanel
  end
  object P1321: TPanel
  end
  object P1322: TPanel
  end
  object P1323: TPanel
  end
  object P1324: TPanel
  end
  object P1325: TPanel
  end
  object P1326: TPanel
  end
  object P1327: TPanel
  end
  object P1328: TPanel
  end
  object P1329: TPanel
  end
  object P1330: TPanel
  end
  object P1331: TPanel
  end
  object P1332: TPanel
  end
  object P1333: TPanel
  end
  object P1334: TPanel
  end
  object P1335: TPanel
  end
  object P1336: TPanel
  end
  object P1337: TPanel
  end
  object P1338: TPanel
  end
  object P1339: TPanel
  end
  object P1340: TPanel
  end
  object P1341: TPanel
  end
  object P1342: TPanel
  end
  object P1343: TPanel
  end
  object P1344: TPanel
  end
  object P1345: TPanel
  end
  object P1346: TPanel
  end
  object P1347: TPanel
  end
  object P1348: TPanel
  end
  object P1349: TPanel
  end
  object P1350: TPanel
  end
  object P1351: TPanel
  end
  object P1352: TPanel
  end
  object P1353: TPanel
  end
  object P1354: TPanel
  end
  object P1355: TPanel
  end
  object P1356: TPanel
  end
  object P1357: TPanel
  end
  object P1358: TPanel
  end
  object P1359: TPanel
  end
  object P1360: TPanel
  end
  object P1361: TPanel
  end
  object P1362: TPanel
  end
  object P1363: TPanel
  end
  object P1364: TPanel
  end
  object P1365: TPanel
  end
  object P1366: TPanel
  end
  object P1367: TPanel
  end
  object P1368: TPanel
  end
  object P1369: TPanel
  end
  object P1370: TPanel
  end
  object P1371: TPanel
  end
  object P1372: TPanel
  end
  object P1373: TPanel
  end
  object P1374: TPanel
  end
  object P1375: TPanel
  end
  object P1376: TPanel
  end
  object P1377: TPanel
  end
  object P1378: TPanel
  end
  object P1379: TPanel
  end
  object P1380: TPanel
  end
  object P1381: TPanel
  end
  object P1382: TPanel
  end
  object P1383: TPanel
  end
  object P1384: TPanel
  end
  object P1385: TPanel
  end
  object P1386: TPanel
  end
  object P1387: TPanel
  end
  object P1388: TPanel
  end
  object P1389: TPanel
  end
  object P1390: TPanel
  end
  object P1391: TPanel
  end
  object P1392: TPanel
  end
  object P1393: TPanel
  end
  object P1394: TPanel
  end
  object P1395: TPanel
  end
  object P1396: TPanel
  end
  object P1397: TPanel
  end
  object P1398: TPanel
  end
  object P1399: TPanel
  end
  object P1400: TPanel
  end
  object P1401: TPanel
  end
  object P1402: TPanel
  end
  object P1403: TPanel
  end
  object P1404: TPanel
  end
  object P1405: TPanel
  end
  object P1406: TPanel
  end
  object P1407: TPanel
  end
  object P1408: TPanel
  end
  object P1409: TPanel
  end
  object P1410: TPanel
  end
  object P1411: TPanel
  end
  object P1412: TPanel
  end
  object P1413: TPanel
  end
  object P1414: TPanel
  end
  object P1415: TPanel
  end
  object P1416: TPanel
  end
  object P1417: TPanel
  end
  object P1418: TPanel
  end
  object P1419: TPanel
  end
  object P1420: TPanel
  end
  object P1421: TPanel
  end
  object P1422: TPanel
  end
  object P1423: TPanel
  end
  object P1424: TPanel
  end
  object P1425: TPanel
  end
  object P1426: TPanel
  end
  object P1427: TPanel
  end
  object P1428: TPanel
  end
  object P1429: TPanel
  end
  object P1430: TPanel
  end
  object P1431: TPanel
  end
  object P1432: TPanel
  end
  object P1433: TPanel
  end
  object P1434: TPanel
  end
  object P1435: TPanel
  end
  object P1436: TPanel
  end
  object P1437: TPanel
  end
  object P1438: TPanel
  end
  object P1439: TPanel
  end
  object P1440: TPanel
  end
  object P1441: TPanel
  end
  object P1442: TPanel
  end
  object P1443: TPanel
  end
  object P1444: TPanel
  end
  object P1445: TPanel
  end
  object P1446: TPanel
  end
  object P1447: TPanel
  end
  object P1448: TPanel
  end
  object P1449: TPanel
  end
  object P1450: TPanel
  end
  object P1451: TPanel
  end
  object P1452: TPanel
  end
  object P1453: TPanel
  end
  object P1454: TPanel
  end
  object P1455: TPanel
  end
  object P1456: TPanel
  end
  object P1457: TPanel
  end
  object P1458: TPanel
  end
  object P1459: TPanel
  end
  object P1460: TPanel
  end
  object P1461: TPanel
  end
  object P1462: TPanel
  end
  object P1463: TPanel
  end
  object P1464: TPanel
  end
  object P1465: TPanel
  end
  object P1466: TPanel
  end
  object P1467: TPanel
  end
  object P1468: TPanel
  end
  object P1469: TPanel
  end
  object P1470: TPanel
  end
  object P1471: TPanel
  end
  object P1472: TPanel
  end
  object P1473: TPanel
  end
  object P1474: TPanel
  end
  object P1475: TPanel
  end
  object P1476: TPanel
  end
  object P1477: TPanel
  end
  object P1478: TPanel
  end
  object P1479: TPanel
  end
  object P1480: TPanel
  end
  object P1481: TPanel
  end
  object P1482: TPanel
  end
  object P1483: TPanel
  end
  object P1484: TPanel
  end
  object P1485: TPanel
  end
  object P1486: TPanel
  end
  object P1487: TPanel
  end
  object P1488: TPanel
  end
  object P1489: TPanel
  end
  object P1490: TPanel
  end
  object P1491: TPanel
  end
  object P1492: TPanel
  end
  object P1493: TPanel
  end
  object P1494: TPanel
  end
  object P1495: TPanel
  end
  object P1496: TPanel
  end
  object P1497: TPanel
  end
  object P1498: TPanel
  end
  object P1499: TPanel
  end
  object P1500: TPanel
  end
  object P1501: TPanel
  end
  object P1502: TPanel
  end
  object P1503: TPanel
  end
  object P1504: TPanel
  end
  object P1505: TPanel
  end
  object P1506: TPanel
  end
  object P1507: TPanel
  end
  object P1508: TPanel
  end
  object P1509: TPanel
  end
  object P1510: TPanel
  end
  object P1511: TPanel
  end
  object P1512: TPanel
  end
  object P1513: TPanel
  end
  object P1514: TPanel
  end
  object P1515: TPanel
  end
  object P1516: TPanel
  end
  object P1517: TPanel
  end
  object P1518: TPanel
  end
  object P1519: TPanel
  end
  object P1520: TPanel
  end
  object P1521: TPanel
  end
  object P1522: TPanel
  end
  object P1523: TPanel
  end
  object P1524: TPanel
  end
  object P1525: TPanel
  end
  object P1526: TPanel
  end
  object P1527: TPanel
  end
  object P1528: TPanel
  end
  object P1529: TPanel
  end
  object P1530: TPanel
  end
  object P1531: TPanel
  end
  object P1532: TPanel
  end
  object P1533: TPanel
  end
  object P1534: TPanel
  end
  object P1535: TPanel
  end
  object P1536: TPanel
  end
  object P1537: TPanel
  end
  object P1538: TPanel
  end
  object P1539: TPanel
  end
  object P1540: TPanel
  end
  object P1541: TPanel
  end
  object P1542: TPanel
  end
  object P1543: TPanel
  end
  object P1544: TPanel
  end
  object P1545: TPanel
  end
  object P1546: TPanel
  end
  object P1547: TPanel
  end
  object P1548: TPanel
  end
  object P1549: TPanel
  end
  object P1550: TPanel
  end
  object P1551: TPanel
  end
  object P1552: TPanel
  end
  object P1553: TPanel
  end
  object P1554: TPanel
  end
  object P1555: TPanel
  end
  object P1556: TPanel
  end
  object P1557: TPanel
  end
  object P1558: TPanel
  end
  object P1559: TPanel
  end
  object P1560: TPanel
  end
  object P1561: TPanel
  end
  object P1562: TPanel
  end
  object P1563: TPanel
  end
  object P1564: TPanel
  end
  object P1565: TPanel
  end
  object P1566: TPanel
  end
  object P1567: TPanel
  end
  object P1568: TPanel
  end
  object P1569: TPanel
  end
  object P1570: TPanel
  end
  object P1571: TPanel
  end
  object P1572: TPanel
  end
  object P1573: TPanel
  end
  object P1574: TPanel
  end
  object P1575: TPanel
  end
  object P1576: TPanel
  end
  object P1577: TPanel
  end
  object P1578: TPanel
  end
  object P1579: TPanel
  end
  object P1580: TPanel
  end
  object P1581: TPanel
  end
  object P1582: TPanel
  end
  object P1583: TPanel
  end
  object P1584: TPanel
  end
  object P1585: TPanel
  end
  object P1586: TPanel
  end
  object P1587: TPanel
  end
  object P1588: TPanel
  end
  object P1589: TPanel
  end
  object P1590: TPanel
  end
  object P1591: TPanel
  end
  object P1592: TPanel
  end
  object P1593: TPanel
  end
  object P1594: TPanel
  end
  object P1595: TPanel
  end
  object P1596: TPanel
  end
  object P1597: TPanel
  end
  object P1598: TPanel
  end
  object P1599: TPanel
  end
  object P1600: TPanel
  end
  object P1601: TPanel
  end
  object P1602: TPanel
  end
  object P1603: TPanel
  end
  object P1604: TPanel
  end
  object P1605: TPanel
  end
  object P1606: TPanel
  end
  object P1607: TPanel
  end
  object P1608: TPanel
  end
  object P1609: TPanel
  end
  object P1610: TPanel
  end
  object P1611: TPanel
  end
  object P1612: TPanel
  end
  object P1613: TPanel
  end
  object P1614: TPanel
  end
  object P1615: TPanel
  end
  object P1616: TPanel
  end
  object P1617: TPanel
  end
  object P1618: TPanel
  end
  object P1619: TPanel
  end
  object P1620: TPanel
  end
  object P1621: TPanel
  end
  object P1622: TPanel
  end
  object P1623: TPanel
  end
  object P1624: TPanel
  end
  object P1625: TPanel
  end
  object P1626: TPanel
  end
  object P1627: TPanel
  end
  object P1628: TPanel
  end
  object P1629: TPanel
  end
  object P1630: TPanel
  end
  object P1631: TPanel
  end
  object P1632: TPanel
  end
  object P1633: TPanel
  end
  object P1634: TPanel
  end
  object P1635: TPanel
  end
  object P1636: TPanel
  end
  object P1637: TPanel
  end
  object P1638: TPanel
  end
  object P1639: TPanel
  end
  object P1640: TPanel
  end
  object P1641: TPanel
  end
  object P1642: TPanel
  end
  object P1643: TPanel
  end
  object P1644: TPanel
  end
  object P1645: TPanel
  end
  object P1646: TPanel
  end
  object P1647: TPanel
  end
  object P1648: TPanel
  end
  object P1649: TPanel
  end
  object P1650: TPanel
  end
  object P1651: TPanel
  end
  object P1652: TPanel
  end
  object P1653: TPanel
  end
  object P1654: TPanel
  end
  object P1655: TPanel
  end
  object P1656: TPanel
  end
  object P1657: TPanel
  end
  object P1658: TPanel
  end
  object P1659: TPanel
  end
  object P1660: TPanel
  end
  object P1661: TPanel
  end
  object P1662: TPanel
  end
  object P1663: TPanel
  end
  object P1664: TPanel
  end
  object P1665: TPanel
  end
  object P1666: TPanel
  end
  object P1667: TPanel
  end
  object P1668: TPanel
  end
  object P1669: TPanel
  end
  object P1670: TPanel
  end
  object P1671: TPanel
  end
  object P1672: TPanel
  end
  object P1673: TPanel
  end
  object P1674: TPanel
  end
  object P1675: TPanel
  end
  object P1676: TPanel
  end
  object P1677: TPanel
  end
  object P1678: TPanel
  end
  object P1679: TPanel
  end
  object P1680: TPanel
  end
  object P1681: TPanel
  end
  object P1682: TPanel
  end
  object P1683: TPanel
  end
  object P1684: TPanel
  end
  object P1685: TPanel
  end
  object P1686: TPanel
  end
  object P1687: TPanel
  end
  object P1688: TPanel
  end
  object P1689: TPanel
  end
  object P1690: TPanel
  end
  object P1691: TPanel
  end
  object P1692: TPanel
  end
  object P1693: TPanel
  end
  object P1694: TPanel
  end
  object P1695: TPanel
  end
  object P1696: TPanel
  end
  object P1697: TPanel
  end
  object P1698: TPanel
  end
  object P1699: TPanel
  end
  object P1700: TPanel
  end
  object P1701: TPanel
  end
  object P1702: TPanel
  end
  object P1703: TPanel
  end
  object P1704: TPanel
  end
  object P1705: TPanel
  end
  object P1706: TPanel
  end
  object P1707: TPanel
  end
  object P1708: TPanel
  end
  object P1709: TPanel
  end
  object P1710: TPanel
  end
  object P1711: TPanel
  end
  object P1712: TPanel
  end
  object P1713: TPanel
  end
  object P1714: TPanel
  end
  object P1715: TPanel
  end
  object P1716: TPanel
  end
  object P1717: TPanel
  end
  object P1718: TPanel
  end
  object P1719: TPanel
  end
  object P1720: TPanel
  end
  object P1721: TPanel
  end
  object P1722: TPanel
  end
  object P1723: TPanel
  end
  object P1724: TPanel
  end
  object P1725: TPanel
  end
  object P1726: TPanel
  end
  object P1727: TPanel
  end
  object P1728: TPanel
  end
  object P1729: TPanel
  end
  object P1730: TPanel
  end
  object P1731: TPanel
  end
  object P1732: TPanel
  end
  object P1733: TPanel
  end
  object P1734: TPanel
  end
  object P1735: TPanel
  end
  object P1736: TPanel
  end
  object P1737: TPanel
  end
  object P1738: TPanel
  end
  object P1739: TPanel
  end
  object P1740: TPanel
  end
  object P1741: TPanel
  end
  object P1742: TPanel
  end
  object P1743: TPanel
  end
  object P1744: TPanel
  end
  object P1745: TPanel
  end
  object P1746: TPanel
  end
  object P1747: TPanel
  end
  object P1748: TPanel
  end
  object P1749: TPanel
  end
  object P1750: TPanel
  end
  object P1751: TPanel
  end
  object P1752: TPanel
  end
  object P1753: TPanel
  end
  object P1754: TPanel
  end
  object P1755: TPanel
  end
  object P1756: TPanel
  end
  object P1757: TPanel
  end
  object P1758: TPanel
  end
  object P1759: TPanel
  end
  object P1760: TPanel
  end
  object P1761: TPanel
  end
  object P1762: TPanel
  end
  object P1763: TPanel
  end
  object P1764: TPanel
  end
  object P1765: TPanel
  end
  object P1766: TPanel
  end
  object P1767: TPanel
  end
  object P1768: TPanel
  end
  object P1769: TPanel
  end
  object P1770: TPanel
  end
  object P1771: TPanel
  end
  object P1772: TPanel
  end
  object P1773: TPanel
  end
  object P1774: TPanel
  end
  object P1775: TPanel
  end
  object P1776: TPanel
  end
  object P1777: TPanel
  end
  object P1778: TPanel
  end
  object P1779: TPanel
  end
  object P1780: TPanel
  end
  object P1781: TPanel
  end
  object P1782: TPanel
  end
  object P1783: TPanel
  end
  object P1784: TPanel
  end
  object P1785: TPanel
  end
  object P1786: TPanel
  end
  object P1787: TPanel
  end
  object P1788: TPanel
  end
  object P1789: TPanel
  end
  object P1790: TPanel
  end
  object P1791: TPanel
  end
  object P1792: TPanel
  end
  object P1793: TPanel
  end
  object P1794: TPanel
  end
  object P1795: TPanel
  end
  object P1796: TPanel
  end
  object P1797: TPanel
  end
  object P1798: TPanel
  end
  object P1799: TPanel
  end
  object P1800: TPanel
  end
  object P1801: TPanel
  end
  object P1802: TPanel
  end
  object P1803: TPanel
  end
  object P1804: TPanel
  end
  object P1805: TPanel
  end
  object P1806: TPanel
  end
  object P1807: TPanel
  end
  object P1808: TPanel
  end
  object P1809: TPanel
  end
  object P1810: TPanel
  end
  object P1811: TPanel
  end
  object P1812: TPanel
  end
  object P1813: TPanel
  end
  object P1814: TPanel
  end
  object P1815: TPanel
  end
  object P1816: TPanel
  end
  object P1817: TPanel
  end
  object P1818: TPanel
  end
  object P1819: TPanel
  end
  object P1820: TPanel
  end
  object P1821: TPanel
  end
  object P1822: TPanel
  end
  object P1823: TPanel
  end
  object P1824: TPanel
  end
  object P1825: TPanel
  end
  object P1826: TPanel
  end
  object P1827: TPanel
  end
  object P1828: TPanel
  end
  object P1829: TPanel
  end
  object P1830: TPanel
  end
  object P1831: TPanel
  end
  object P1832: TPanel
  end
  object P1833: TPanel
  end
  object P1834: TPanel
  end
  object P1835: TPanel
  end
  object P1836: TPanel
  end
  object P1837: TPanel
  end
  object P1838: TPanel
  end
  object P1839: TPanel
  end
  object P1840: TPanel
  end
  object P1841: TPanel
  end
  object P1842: TPanel
  end
  object P1843: TPanel
  end
  object P1844: TPanel
  end
  object P1845: TPanel
  end
  object P1846: TPanel
  end
  object P1847: TPanel
  end
  object P1848: TPanel
  end
  object P1849: TPanel
  end
  object P1850: TPanel
  end
  object P1851: TPanel
  end
  object P1852: TPanel
  end
  object P1853: TPanel
  end
  object P1854: TPanel
  end
  object P1855: TPanel
  end
  object P1856: TPanel
  end
  object P1857: TPanel
  end
  object P1858: TPanel
  end
  object P1859: TPanel
  end
  object P1860: TPanel
  end
  object P1861: TPanel
  end
  object P1862: TPanel
  end
  object P1863: TPanel
  end
  object P1864: TPanel
  end
  object P1865: TPanel
  end
  object P1866: TPanel
  end
  object P1867: TPanel
  end
  object P1868: TPanel
  end
  object P1869: TPanel
  end
  object P1870: TPanel
  end
  object P1871: TPanel
  end
  object P1872: TPanel
  end
  object P1873: TPanel
  end
  object P1874: TPanel
  end
  object P1875: TPanel
  end
  object P1876: TPanel
  end
  object P1877: TPanel
  end
  object P1878: TPanel
  end
  object P1879: TPanel
  end
  object P1880: TPanel
  end
  object P1881: TPanel
  end
  object P1882: TPanel
  end
  object P1883: TPanel
  end
  object P1884: TPanel
  end
  object P1885: TPanel
  end
  object P1886: TPanel
  end
  object P1887: TPanel
  end
  object P1888: TPanel
  end
  object P1889: TPanel
  end
  object P1890: TPanel
  end
  object P1891: TPanel
  end
  object P1892: TPanel
  end
  object P1893: TPanel
  end
  object P1894: TPanel
  end
  object P1895: TPanel
  end
  object P1896: TPanel
  end
  object P1897: TPanel
  end
  object P1898: TPanel
  end
  object P1899: TPanel
  end
  object P1900: TPanel
  end
  object P1901: TPanel
  end
  object P1902: TPanel
  end
  object P1903: TPanel
  end
  object P1904: TPanel
  end
  object P1905: TPanel
  end
  object P1906: TPanel
  end
  object P1907: TPanel
  end
  object P1908: TPanel
  end
  object P1909: TPanel
  end
  object P1910: TPanel
  end
  object P1911: TPanel
  end
  object P1912: TPanel
  end
  object P1913: TPanel
  end
  object P1914: TPanel
  end
  object P1915: TPanel
  end
  object P1916: TPanel
  end
  object P1917: TPanel
  end
  object P1918: TPanel
  end
  object P1919: TPanel
  end
  object P1920: TPanel
  end
  object P1921: TPanel
  end
  object P1922: TPanel
  end
  object P1923: TPanel
  end
  object P1924: TPanel
  end
  object P1925: TPanel
  end
  object P1926: TPanel
  end
  object P1927: TPanel
  end
  object P1928: TPanel
  end
  object P1929: TPanel
  end
  object P1930: TPanel
  end
  object P1931: TPanel
  end
  object P1932: TPanel
  end
  object P1933: TPanel
  end
  object P1934: TPanel
  end
  object P1935: TPanel
  end
  object P1936: TPanel
  end
  object P1937: TPanel
  end
  object P1938: TPanel
  end
  object P1939: TPanel
  end
  object P1940: TPanel
  end
  object P1941: TPanel
  end
  object P1942: TPanel
  end
  object P1943: TPanel
  end
  object P1944: TPanel
  end
  object P1945: TPanel
  end
  object P1946: TPanel
  end
  object P1947: TPanel
  end
  object P1948: TPanel
  end
  object P1949: TPanel
  end
  object P1950: TPanel
  end
  object P1951: TPanel
  end
  object P1952: TPanel
  end
  object P1953: TPanel
  end
  object P1954: TPanel
  end
  object P1955: TPanel
  end
  object P1956: TPanel
  end
  object P1957: TPanel
  end
  object P1958: TPanel
  end
  object P1959: TPanel
  end
  object P1960: TPanel
  end
  object P1961: TPanel
  end
  object P1962: TPanel
  end
  object P1963: TPanel
  end
  object P1964: TPanel
  end
  object P1965: TPanel
  end
  object P1966: TPanel
  end
  object P1967: TPanel
  end
  object P1968: TPanel
  end
  object P1969: TPanel
  end
  object P1970: TPanel
  end
  object P1971: TPanel
  end
  object P1972: TPanel
  end
  object P1973: TPanel
  end
  object P1974: TPanel
  end
  object P1975: TPanel
  end
  object P1976: TPanel
  end
  object P1977: TPanel
  end
  object P1978: TPanel
  end
  object P1979: TPanel
  end
  object P1980: TPanel
  end
  object P1981: TPanel
  end
  object P1982: TPanel
  end
  object P1983: TPanel
  end
  object P1984: TPanel
  end
  object P1985: TPanel
  end
  object P1986: TPanel
  end
  object P1987: TPanel
  end
  object P1988: TPanel
  end
  object P1989: TPanel
  end
  object P1990: TPanel
  end
  object P1991: TPanel
  end
  object P1992: TPanel
  end
  object P1993: TPanel
  end
  object P1994: TPanel
  end
  object P1995: TPanel
  end
  object P1996: TPanel
  end
  object P1997: TPanel
  end
  object P1998: TPanel
  end
  object P1999: TPanel
  end
  object P2000: TPanel
  end
  object P2001: TPanel
  end
  object P2002: TPanel
  end
  object P2003: TPanel
  end
  object P2004: TPanel
  end
  object P2005: TPanel
  end
  object P2006: TPanel
  end
  object P2007: TPanel
  end
  object P2008: TPanel
  end
  object P2009: TPanel
  end
  object P2010: TPanel
  end
  object P2011: TPanel
  end
  object P2012: TPanel
  end
  object P2013: TPanel
  end
  object P2014: TPanel
  end
  object P2015: TPanel
  end
  object P2016: TPanel
  end
  object P2017: TPanel
  end
  object P2018: TPanel
  end
  object P2019: TPanel
  end
  object P2020: TPanel
  end
  object P2021: TPanel
  end
  object P2022: TPanel
  end
  object P2023: TPanel
  end
  object P2024: TPanel
  end
  object P2025: TPanel
  end
  object P2026: TPanel
  end
  object P2027: TPanel
  end
  object P2028: TPanel
  end
  object P2029: TPanel
  end
  object P2030: TPanel
  end
  object P2031: TPanel
  end
  object P2032: TPanel
  end
  object P2033: TPanel
  end
  object P2034: TPanel
  end
  object P2035: TPanel
  end
  object P2036: TPanel
  end
  object P2037: TPanel
  end
  object P2038: TPanel
  end
  object P2039: TPanel
  end
  object P2040: TPanel
  end
  object P2041: TPanel
  end
  object P2042: TPanel
  end
  object P2043: TPanel
  end
  object P2044: TPanel
  end
  object P2045: TPanel
  end
  object P2046: TPanel
  end
  object P2047: TPanel
  end
  object P2048: TPanel
  end
  object P2049: TPanel
  end
  object P2050: TPanel
  end
  object P2051: TPanel
  end
  object P2052: TPanel
  end
  object P2053: TPanel
  end
  object P2054: TPanel
  end
  object P2055: TPanel
  end
  object P2056: TPanel
  end
  object P2057: TPanel
  end
  object P2058: TPanel
  end
  object P2059: TPanel
  end
  object P2060: TPanel
  end
  object P2061: TPanel
  end
  object P2062: TPanel
  end
  object P2063: TPanel
  end
  object P2064: TPanel
  end
  object P2065: TPanel
  end
  object P2066: TPanel
  end
  object P2067: TPanel
  end
  object P2068: TPanel
  end
  object P2069: TPanel
  end
  object P2070: TPanel
  end
  object P2071: TPanel
  end
  object P2072: TPanel
  end
  object P2073: TPanel
  end
  object P2074: TPanel
  end
  object P2075: TPanel
  end
  object P2076: TPanel
  end
  object P2077: TPanel
  end
  object P2078: TPanel
  end
  object P2079: TPanel
  end
  object P2080: TPanel
  end
  object P2081: TPanel
  end
  object P2082: TPanel
  end
  object P2083: TPanel
  end
  object P2084: TPanel
  end
  object P2085: TPanel
  end
  object P2086: TPanel
  end
  object P2087: TPanel
  end
  object P2088: TPanel
  end
  object P2089: TPanel
  end
  object P2090: TPanel
  end
  object P2091: TPanel
  end
  object P2092: TPanel
  end
  object P2093: TPanel
  end
  object P2094: TPanel
  end
  object P2095: TPanel
  end
  object P2096: TPanel
  end
  object P2097: TPanel
  end
  object P2098: TPanel
  end
  object P2099: TPanel
  end
  object P2100: TPanel
  end
  object P2101: TPanel
  end
  object P2102: TPanel
  end
  object P2103: TPanel
  end
  object P2104: TPanel
  end
  object P2105: TPanel
  end
  object P2106: TPanel
  end
  object P2107: TPanel
  end
  object P2108: TPanel
  end
  object P2109: TPanel
  end
  object P2110: TPanel
  end
  object P2111: TPanel
  end
  object P2112: TPanel
  end
  object P2113: TPanel
  end
  object P2114: TPanel
  end
  object P2115: TPanel
  end
  object P2116: TPanel
  end
  object P2117: TPanel
  end
  object P2118: TPanel
  end
  object P2119: TPanel
  end
  object P2120: TPanel
  end
  object P2121: TPanel
  end
  object P2122: TPanel
  end
  object P2123: TPanel
  end
  object P2124: TPanel
  end
  object P2125: TPanel
  end
  object P2126: TPanel
  end
  object P2127: TPanel
  end
  object P2128: TPanel
  end
  object P2129: TPanel
  end
  object P2130: TPanel
  end
  object P2131: TPanel
  end
  object P2132: TPanel
  end
  object P2133: TPanel
  end
  object P2134: TPanel
  end
  object P2135: TPanel
  end
  object P2136: TPanel
  end
  object P2137: TPanel
  end
  object P2138: TPanel
  end
  object P2139: TPanel
  end
  object P2140: TPanel
  end
  object P2141: TPanel
  end
  object P2142: TPanel
  end
  object P2143: TPanel
  end
  object P2144: TPanel
  end
  object P2145: TPanel
  end
  object P2146: TPanel
  end
  object P2147: TPanel
  end
  object P2148: TPanel
  end
  object P2149: TPanel
  end
  object P2150: TPanel
  end
  object P2151: TPanel
  end
  object P2152: TPanel
  end
  object P2153: TPanel
  end
  object P2154: TPanel
  end
  object P2155: TPanel
  end
  object P2156: TPanel
  end
  object P2157: TPanel
  end
  object P2158: TPanel
  end
  object P2159: TPanel
  end
  object P2160: TPanel
  end
  object P2161: TPanel
  end
  object P2162: TPanel
  end
  object P2163: TPanel
  end
  object P2164: TPanel
  end
  object P2165: TPanel
  end
  object P2166: TPanel
  end
  object P2167: TPanel
  end
  object P2168: TPanel
  end
  object P2169: TPanel
  end
  object P2170: TPanel
  end
  object P2171: TPanel
  end
  object P2172: TPanel
  end
  object P2173: TPanel
  end
  object P2174: TPanel
  end
  object P2175: TPanel
  end
  object P2176: TPanel
  end
  object P2177: TPanel
  end
  object P2178: TPanel
  end
  object P2179: TPanel
  end
  object P2180: TPanel
  end
  object P2181: TPanel
  end
  object P2182: TPanel
  end
  object P2183: TPanel
  end
  object P2184: TPanel
  end
  object P2185: TPanel
  end
  object P2186: TPanel
  end
  object P2187: TPanel
  end
  object P2188: TPanel
  end
  object P2189: TPanel
  end
  object P2190: TPanel
  end
  object P2191: TPanel
  end
  object P2192: TPanel
  end
  object P2193: TPanel
  end
  object P2194: TPanel
  end
  object P2195: TPanel
  end
  object P2196: TPanel
  end
  object P2197: TPanel
  end
  object P2198: TPanel
  end
  object P2199: TPanel
  end
  object P2200: TPanel
  end
  object P2201: TPanel
  end
  object P2202: TPanel
  end
  object P2203: TPanel
  end
  object P2204: TPanel
  end
  object P2205: TPanel
  end
  object P2206: TPanel
  end
  object P2207: TPanel
  end
  object P2208: TPanel
  end
  object P2209: TPanel
  end
  object P2210: TPanel
  end
  object P2211: TPanel
  end
  object P2212: TPanel
  end
  object P2213: TPanel
  end
  object P2214: TPanel
  end
  object P2215: TPanel
  end
  object P2216: TPanel
  end
  object P2217: TPanel
  end
  object P2218: TPanel
  end
  object P2219: TPanel
  end
  object P2220: TPanel
  end
  object P2221: TPanel
  end
  object P2222: TPanel
  end
  object P2223: TPanel
  end
  object P2224: TPanel
  end
  object P2225: TPanel
  end
  object P2226: TPanel
  end
  object P2227: TPanel
  end
  object P2228: TPanel
  end
  object P2229: TPanel
  end
  object P2230: TPanel
  end
  object P2231: TPanel
  end
  object P2232: TPanel
  end
  object P2233: TPanel
  end
  object P2234: TPanel
  end
  object P2235: TPanel
  end
  object P2236: TPanel
  end
  object P2237: TPanel
  end
  object P2238: TPanel
  end
  object P2239: TPanel
  end
  object P2240: TPanel
  end
  object P2241: TPanel
  end
  object P2242: TPanel
  end
  object P2243: TPanel
  end
  object P2244: TPanel
  end
  object P2245: TPanel
  end
  object P2246: TPanel
  end
  object P2247: TPanel
  end
  object P2248: TPanel
  end
  object P2249: TPanel
  end
  object P2250: TPanel
  end
  object P2251: TPanel
  end
  object P2252: TPanel
  end
  object P2253: TPanel
  end
  object P2254: TPanel
  end
  object P2255: TPanel
  end
  object P2256: TPanel
  end
  object P2257: TPanel
  end
  object P2258: TPanel
  end
  object P2259: TPanel
  end
  object P2260: TPanel
  end
  object P2261: TPanel
  end
  object P2262: TPanel
  end
  object P2263: TPanel
  end
  object P2264: TPanel
  end
  object P2265: TPanel
  end
  object P2266: TPanel
  end
  object P2267: TPanel
  end
  object P2268: TPanel
  end
  object P2269: TPanel
  end
  object P2270: TPanel
  end
  object P2271: TPanel
  end
  object P2272: TPanel
  end
  object P2273: TPanel
  end
  object P2274: TPanel
  end
  object P2275: TPanel
  end
  object P2276: TPanel
  end
  object P2277: TPanel
  end
  object P2278: TPanel
  end
  object P2279: TPanel
  end
  object P2280: TPanel
  end
  object P2281: TPanel
  end
  object P2282: TPanel
  end
  object P2283: TPanel
  end
  object P2284: TPanel
  end
  object P2285: TPanel
  end
  object P2286: TPanel
  end
  object P2287: TPanel
  end
  object P2288: TPanel
  end
  object P2289: TPanel
  end
  object P2290: TPanel
  end
  object P2291: TPanel
  end
  object P2292: TPanel
  end
  object P2293: TPanel
  end
  object P2294: TPanel
  end
  object P2295: TPanel
  end
  object P2296: TPanel
  end
  object P2297: TPanel
  end
  object P2298: TPanel
  end
  object P2299: TPanel
  end
  object P2300: TPanel
  end
  object P2301: TPanel
  end
  object P2302: TPanel
  end
  object P2303: TPanel
  end
  object P2304: TPanel
  end
  object P2305: TPanel
  end
  object P2306: TPanel
  end
  object P2307: TPanel
  end
  object P2308: TPanel
  end
  object P2309: TPanel
  end
  object P2310: TPanel
  end
  object P2311: TPanel
  end
  object P2312: TPanel
  end
  object P2313: TPanel
  end
  object P2314: TPanel
  end
  object P2315: TPanel
  end
  object P2316: TPanel
  end
  object P2317: TPanel
  end
  object P2318: TPanel
  end
  object P2319: TPanel
  end
  object P2320: TPanel
  end
  object P2321: TPanel
  end
  object P2322: TPanel
  end
  object P2323: TPanel
  end
  object P2324: TPanel
  end
  object P2325: TPanel
  end
  object P2326: TPanel
  end
  object P2327: TPanel
  end
  object P2328: TPanel
  end
  object P2329: TPanel
  end
  object P2330: TPanel
  end
  object P2331: TPanel
  end
  object P2332: TPanel
  end
  object P2333: TPanel
  end
  object P2334: TPanel
  end
  object P2335: TPanel
  end
  object P2336: TPanel
  end
  object P2337: TPanel
  end
  object P2338: TPanel
  end
  object P2339: TPanel
  end
  object P2340: TPanel
  end
  object P2341: TPanel
  end
  object P2342: TPanel
  end
  object P2343: TPanel
  end
  object P2344: TPanel
  end
  object P2345: TPanel
  end
  object P2346: TPanel
  end
  object P2347: TPanel
  end
  object P2348: TPanel
  end
  object P2349: TPanel
  end
  object P2350: TPanel
  end
  object P2351: TPanel
  end
  object P2352: TPanel
  end
  object P2353: TPanel
  end
  object P2354: TPanel
  end
  object P2355: TPanel
  end
  object P2356: TPanel
  end
  object P2357: TPanel
  end
  object P2358: TPanel
  end
  object P2359: TPanel
  end
  object P2360: TPanel
  end
  object P2361: TPanel
  end
  object P2362: TPanel
  end
  object P2363: TPanel
  end
  object P2364: TPanel
  end
  object P2365: TPanel
  end
  object P2366: TPanel
  end
  object P2367: TPanel
  end
  object P2368: TPanel
  end
  object P2369: TPanel
  end
  object P2370: TPanel
  end
  object P2371: TPanel
  end
  object P2372: TPanel
  end
  object P2373: TPanel
  end
  object P2374: TPanel
  end
  object P2375: TPanel
  end
  object P2376: TPanel
  end
  object P2377: TPanel
  end
  object P2378: TPanel
  end
  object P2379: TPanel
  end
  object P2380: TPanel
  end
  object P2381: TPanel
  end
  object P2382: TPanel
  end
  object P2383: TPanel
  end
  object P2384: TPanel
  end
  object P2385: TPanel
  end
  object P2386: TPanel
  end
  object P2387: TPanel
  end
  object P2388: TPanel
  end
  object P2389: TPanel
  end
  object P2390: TPanel
  end
  object P2391: TPanel
  end
  object P2392: TPanel
  end
  object P2393: TPanel
  end
  object P2394: TPanel
  end
  object P2395: TPanel
  end
  object P2396: TPanel
  end
  object P2397: TPanel
  end
  object P2398: TPanel
  end
  object P2399: TPanel
  end
  object P2400: TPanel
  end
  object P2401: TPanel
  end
  object P2402: TPanel
  end
  object P2403: TPanel
  end
  object P2404: TPanel
  end
  object P2405: TPanel
  end
  object P2406: TPanel
  end
  object P2407: TPanel
  end
  object P2408: TPanel
  end
  object P2409: TPanel
  end
  object P2410: TPanel
  end
  object P2411: TPanel
  end
  object P2412: TPanel
  end
  object P2413: TPanel
  end
  object P2414: TPanel
  end
  object P2415: TPanel
  end
  object P2416: TPanel
  end
  object P2417: TPanel
  end
  object P2418: TPanel
  end
  object P2419: TPanel
  end
  object P2420: TPanel
  end
  object P2421: TPanel
  end
  object P2422: TPanel
  end
  object P2423: TPanel
  end
  object P2424: TPanel
  end
  object P2425: TPanel
  end
  object P2426: TPanel
  end
  object P2427: TPanel
  end
  object P2428: TPanel
  end
  object P2429: TPanel
  end
  object P2430: TPanel
  end
  object P2431: TPanel
  end
  object P2432: TPanel
  end
  object P2433: TPanel
  end
  object P2434: TPanel
  end
  object P2435: TPanel
  end
  object P2436: TPanel
  end
  object P2437: TPanel
  end
  object P2438: TPanel
  end
  object P2439: TPanel
  end
  object P2440: TPanel
  end
  object P2441: TPanel
  end
  object P2442: TPanel
  end
  object P2443: TPanel
  end
  object P2444: TPanel
  end
  object P2445: TPanel
  end
  object P2446: TPanel
  end
  object P2447: TPanel
  end
  object P2448: TPanel
  end
  object P2449: TPanel
  end
  object P2450: TPanel
  end
  object P2451: TPanel
  end
  object P2452: TPanel
  end
  object P2453: TPanel
  end
  object P2454: TPanel
  end
  object P2455: TPanel
  end
  object P2456: TPanel
  end
  object P2457: TPanel
  end
  object P2458: TPanel
  end
  object P2459: TPanel
  end
  object P2460: TPanel
  end
  object P2461: TPanel
  end
  object P2462: TPanel
  end
  object P2463: TPanel
  end
  object P2464: TPanel
  end
  object P2465: TPanel
  end
  object P2466: TPanel
  end
  object P2467: TPanel
  end
  object P2468: TPanel
  end
  object P2469: TPanel
  end
  object P2470: TPanel
  end
  object P2471: TPanel
  end
  object P2472: TPanel
  end
  object P2473: TPanel
  end
  object P2474: TPanel
  end
  object P2475: TPanel
  end
  object P2476: TPanel
  end
  object P2477: TPanel
  end
  object P2478: TPanel
  end
  object P2479: TPanel
  end
  object P2480: TPanel
  end
  object P2481: TPanel
  end
  object P2482: TPanel
  end
  object P2483: TPanel
  end
  object P2484: TPanel
  end
  object P2485: TPanel
  end
  object P2486: TPanel
  end
  object P2487: TPanel
  end
  object P2488: TPanel
  end
  object P2489: TPanel
  end
  object P2490: TPanel
  end
  object P2491: TPanel
  end
  object P2492: TPanel
  end
  object P2493: TPanel
  end
  object P2494: TPanel
  end
  object P2495: TPanel
  end
  object P2496: TPanel
  end
  object P2497: TPanel
  end
  object P2498: TPanel
  end
  object P2499: TPanel
  end
  object P2500: TPanel
  end
  object P2501: TPanel
  end
  object P2502: TPanel
  end
  object P2503: TPanel
  end
  object P2504: TPanel
  end
  object P2505: TPanel
  end
  object P2506: TPanel
  end
  object P2507: TPanel
  end
  object P2508: TPanel
  end
  object P2509: TPanel
  end
  object P2510: TPanel
  end
  object P2511: TPanel
  end
  object P2512: TPanel
  end
  object P2513: TPanel
  end
  object P2514: TPanel
  end
  object P2515: TPanel
  end
  object P2516: TPanel
  end
  object P2517: TPanel
  end
  object P2518: TPanel
  end
  object P2519: TPanel
  end
  object P2520: TPanel
  end
  object P2521: TPanel
  end
  object P2522: TPanel
  end
  object P2523: TPanel
  end
  object P2524: TPanel
  end
  object P2525: TPanel
  end
  object P2526: TPanel
  end
  object P2527: TPanel
  end
  object P2528: TPanel
  end
  object P2529: TPanel
  end
  object P2530: TPanel
  end
  object P2531: TPanel
  end
  object P2532: TPanel
  end
  object P2533: TPanel
  end
  object P2534: TPanel
  end
  object P2535: TPanel
  end
  object P2536: TPanel
  end
  object P2537: TPanel
  end
  object P2538: TPanel
  end
  object P2539: TPanel
  end
  object P2540: TPanel
  end
  object P2541: TPanel
  end
  object P2542: TPanel
  end
  object P2543: TPanel
  end
  object P2544: TPanel
  end
  object P2545: TPanel
  end
  object P2546: TPanel
  end
  object P2547: TPanel
  end
  object P2548: TPanel
  end
  object P2549: TPanel
  end
  object P2550: TPanel
  end
  object P2551: TPanel
  end
  object P2552: TPanel
  end
  object P2553: TPanel
  end
  object P2554: TPanel
  end
  object P2555: TPanel
  end
  object P2556: TPanel
  end
  object P2557: TPanel
  end
  object P2558: TPanel
  end
  object P2559: TPanel
  end
  object P2560: TPanel
  end
  object P2561: TPanel
  end
  object P2562: TPanel
  end
  object P2563: TPanel
  end
  object P2564: TPanel
  end
  object P2565: TPanel
  end
  object P2566: TPanel
  end
  object P2567: TPanel
  end
  object P2568: TPanel
  end
  object P2569: TPanel
  end
  object P2570: TPanel
  end
  object P2571: TPanel
  end
  object P2572: TPanel
  end
  object P2573: TPanel
  end
  object P2574: TPanel
  end
  object P2575: TPanel
  end
  object P2576: TPanel
  end
  object P2577: TPanel
  end
  object P2578: TPanel
  end
  object P2579: TPanel
  end
  object P2580: TPanel
  end
  object P2581: TPanel
  end
  object P2582: TPanel
  end
  object P2583: TPanel
  end
  object P2584: TPanel
  end
  object P2585: TPanel
  end
  object P2586: TPanel
  end
  object P2587: TPanel
  end
  object P2588: TPanel
  end
  object P2589: TPanel
  end
  object P2590: TPanel
  end
  object P2591: TPanel
  end
  object P2592: TPanel
  end
  object P2593: TPanel
  end
  object P2594: TPanel
  end
  object P2595: TPanel
  end
  object P2596: TPanel
  end
  object P2597: TPanel
  end
  object P2598: TPanel
  end
  object P2599: TPanel
  end
  object P2600: TPanel
  end
  object P2601: TPanel
  end
  object P2602: TPanel
  end
  object P2603: TPanel
  end
  object P2604: TPanel
  end
  object P2605: TPanel
  end
  object P2606: TPanel
  end
  object P2607: TPanel
  end
  object P2608: TPanel
  end
  object P2609: TPanel
  end
  object P2610: TPanel
  end
  object P2611: TPanel
  end
  object P2612: TPanel
  end
  object P2613: TPanel
  end
  object P2614: TPanel
  end
  object P2615: TPanel
  end
  object P2616: TPanel
  end
  object P2617: TPanel
  end
  object P2618: TPanel
  end
  object P2619: TPanel
  end
  object P2620: TPanel
  end
  object P2621: TPanel
  end
  object P2622: TPanel
  end
  object P2623: TPanel
  end
  object P2624: TPanel
  end
  object P2625: TPanel
  end
  object P2626: TPanel
  end
  object P2627: TPanel
  end
  object P2628: TPanel
  end
  object P2629: TPanel
  end
  object P2630: TPanel
  end
  object P2631: TPanel
  end
  object P2632: TPanel
  end
  object P2633: TPanel
  end
  object P2634: TPanel
  end
  object P2635: TPanel
  end
  object P2636: TPanel
  end
  object P2637: TPanel
  end
  object P2638: TPanel
  end
  object P2639: TPanel
  end
  object P2640: TPanel
  end
  object P2641: TPanel
  end
  object P2642: TPanel
  end
  object P2643: TPanel
  end
  object P2644: TPanel
  end
  object P2645: TPanel
  end
  object P2646: TPanel
  end
  object P2647: TPanel
  end
  object P2648: TPanel
  end
  object P2649: TPanel
  end
  object P2650: TPanel
  end
  object P2651: TPanel
  end
  object P2652: TPanel
  end
  object P2653: TPanel
  end
  object P2654: TPanel
  end
  object P2655: TPanel
  end
  object P2656: TPanel
  end
  object P2657: TPanel
  end
  object P2658: TPanel
  end
  object P2659: TPanel
  end
  object P2660: TPanel
  end
  object P2661: TPanel
  end
  object P2662: TPanel
  end
  object P2663: TPanel
  end
  object P2664: TPanel
  end
  object P2665: TPanel
  end
  object P2666: TPanel
  end
  object P2667: TPanel
  end
  object P2668: TPanel
  end
  object P2669: TPanel
  end
  object P2670: TPanel
  end
  object P2671: TPanel
  end
  object P2672: TPanel
  end
  object P2673: TPanel
  end
  object P2674: TPanel
  end
  object P2675: TPanel
  end
  object P2676: TPanel
  end
  object P2677: TPanel
  end
  object P2678: TPanel
  end
  object P2679: TPanel
  end
  object P2680: TPanel
  end
  object P2681: TPanel
  end
  object P2682: TPanel
  end
  object P2683: TPanel
  end
  object P2684: TPanel
  end
  object P2685: TPanel
  end
  object P2686: TPanel
  end
  object P2687: TPanel
  end
  object P2688: TPanel
  end
  object P2689: TPanel
  end
  object P2690: TPanel
  end
  object P2691: TPanel
  end
  object P2692: TPanel
  end
  object P2693: TPanel
  end
  object P2694: TPanel
  end
  object P2695: TPanel
  end
  object P2696: TPanel
  end
  object P2697: TPanel
  end
  object P2698: TPanel
  end
  object P2699: TPanel
  end
  object P2700: TPanel
  end
  object P2701: TPanel
  end
  object P2702: TPanel
  end
  object P2703: TPanel
  end
  object P2704: TPanel
  end
  object P2705: TPanel
  end
  object P2706: TPanel
  end
  object P2707: TPanel
  end
  object P2708: TPanel
  end
  object P2709: TPanel
  end
  object P2710: TPanel
  end
  object P2711: TPanel
  end
  object P2712: TPanel
  end
  object P2713: TPanel
  end
  object P2714: TPanel
  end
  object P2715: TPanel
  end
  object P2716: TPanel
  end
  object P2717: TPanel
  end
  object P2718: TPanel
  end
  object P2719: TPanel
  end
  object P2720: TPanel
  end
  object P2721: TPanel
  end
  object P2722: TPanel
  end
  object P2723: TPanel
  end
  object P2724: TPanel
  end
  object P2725: TPanel
  end
  object P2726: TPanel
  end
  object P2727: TPanel
  end
  object P2728: TPanel
  end
  object P2729: TPanel
  end
  object P2730: TPanel
  end
  object P2731: TPanel
  end
  object P2732: TPanel
  end
  object P2733: TPanel
  end
  object P2734: TPanel
  end
  object P2735: TPanel
  end
  object P2736: TPanel
  end
  object P2737: TPanel
  end
  object P2738: TPanel
  end
  object P2739: TPanel
  end
  object P2740: TPanel
  end
  object P2741: TPanel
  end
  object P2742: TPanel
  end
  object P2743: TPanel
  end
  object P2744: TPanel
  end
  object P2745: TPanel
  end
  object P2746: TPanel
  end
  object P2747: TPanel
  end
  object P2748: TPanel
  end
  object P2749: TPanel
  end
  object P2750: TPanel
  end
  object P2751: TPanel
  end
  object P2752: TPanel
  end
  object P2753: TPanel
  end
  object P2754: TPanel
  end
  object P2755: TPanel
  end
  object P2756: TPanel
  end
  object P2757: TPanel
  end
  object P2758: TPanel
  end
  object P2759: TPanel
  end
  object P2760: TPanel
  end
  object P2761: TPanel
  end
  object P2762: TPanel
  end
  object P2763: TPanel
  end
  object P2764: TPanel
  end
  object P2765: TPanel
  end
  object P2766: TPanel
  end
  object P2767: TPanel
  end
  object P2768: TPanel
  end
  object P2769: TPanel
  end
  object P2770: TPanel
  end
  object P2771: TPanel
  end
  object P2772: TPanel
  end
  object P2773: TPanel
  end
  object P2774: TPanel
  end
  object P2775: TPanel
  end
  object P2776: TPanel
  end
  object P2777: TPanel
  end
  object P2778: TPanel
  end
  object P2779: TPanel
  end
  object P2780: TPanel
  end
  object P2781: TPanel
  end
  object P2782: TPanel
  end
  object P2783: TPanel
  end
  object P2784: TPanel
  end
  object P2785: TPanel
  end
  object P2786: TPanel
  end
  object P2787: TPanel
  end
  object P2788: TPanel
  end
  object P2789: TPanel
  end
  object P2790: TPanel
  end
  object P2791: TPanel
  end
  object P2792: TPanel
  end
  object P2793: TPanel
  end
  object P2794: TPanel
  end
  object P2795: TPanel
  end
  object P2796: TPanel
  end
  object P2797: TPanel
  end
  object P2798: TPanel
  end
  object P2799: TPanel
  end
  object P2800: TPanel
  end
  object P2801: TPanel
  end
  object P2802: TPanel
  end
  object P2803: TPanel
  end
  object P2804: TPanel
  end
  object P2805: TPanel
  end
  object P2806: TPanel
  end
  object P2807: TPanel
  end
  object P2808: TPanel
  end
  object P2809: TPanel
  end
  object P2810: TPanel
  end
  object P2811: TPanel
  end
  object P2812: TPanel
  end
  object P2813: TPanel
  end
  object P2814: TPanel
  end
  object P2815: TPanel
  end
  object P2816: TPanel
  end
  object P2817: TPanel
  end
  object P2818: TPanel
  end
  object P2819: TPanel
  end
  object P2820: TPanel
  end
  object P2821: TPanel
  end
  object P2822: TPanel
  end
  object P2823: TPanel
  end
  object P2824: TPanel
  end
  object P2825: TPanel
  end
  object P2826: TPanel
  end
  object P2827: TPanel
  end
  object P2828: TPanel
  end
  object P2829: TPanel
  end
  object P2830: TPanel
  end
  object P2831: TPanel
  end
  object P2832: TPanel
  end
  object P2833: TPanel
  end
  object P2834: TPanel
  end
  object P2835: TPanel
  end
  object P2836: TPanel
  end
  object P2837: TPanel
  end
  object P2838: TPanel
  end
  object P2839: TPanel
  end
  object P2840: TPanel
  end
  object P2841: TPanel
  end
  object P2842: TPanel
  end
  object P2843: TPanel
  end
  object P2844: TPanel
  end
  object P2845: TPanel
  end
  object P2846: TPanel
  end
  object P2847: TPanel
  end
  object P2848: TPanel
  end
  object P2849: TPanel
  end
  object P2850: TPanel
  end
  object P2851: TPanel
  end
  object P2852: TPanel
  end
  object P2853: TPanel
  end
  object P2854: TPanel
  end
  object P2855: TPanel
  end
  object P2856: TPanel
  end
  object P2857: TPanel
  end
  object P2858: TPanel
  end
  object P2859: TPanel
  end
  object P2860: TPanel
  end
  object P2861: TPanel
  end
  object P2862: TPanel
  end
  object P2863: TPanel
  end
  object P2864: TPanel
  end
  object P2865: TPanel
  end
  object P2866: TPanel
  end
  object P2867: TPanel
  end
  object P2868: TPanel
  end
  object P2869: TPanel
  end
  object P2870: TPanel
  end
  object P2871: TPanel
  end
  object P2872: TPanel
  end
  object P2873: TPanel
  end
  object P2874: TPanel
  end
  object P2875: TPanel
  end
  object P2876: TPanel
  end
  object P2877: TPanel
  end
  object P2878: TPanel
  end
  object P2879: TPanel
  end
  object P2880: TPanel
  end
  object P2881: TPanel
  end
  object P2882: TPanel
  end
  object P2883: TPanel
  end
  object P2884: TPanel
  end
  object P2885: TPanel
  end
  object P2886: TPanel
  end
  object P2887: TPanel
  end
  object P2888: TPanel
  end
  object P2889: TPanel
  end
  object P2890: TPanel
  end
  object P2891: TPanel
  end
  object P2892: TPanel
  end
  object P2893: TPanel
  end
  object P2894: TPanel
  end
  object P2895: TPanel
  end
  object P2896: TPanel
  end
  object P2897: TPanel
  end
  object P2898: TPanel
  end
  object P2899: TPanel
  end
  object P2900: TPanel
  end
  object P2901: TPanel
  end
  object P2902: TPanel
  end
  object P2903: TPanel
  end
  object P2904: TPanel
  end
  object P2905: TPanel
  end
  object P2906: TPanel
  end
  object P2907: TPanel
  end
  object P2908: TPanel
  end
  object P2909: TPanel
  end
  object P2910: TPanel
  end
  object P2911: TPanel
  end
  object P2912: TPanel
  end
  object P2913: TPanel
  end
  object P2914: TPanel
  end
  object P2915: TPanel
  end
  object P2916: TPanel
  end
  object P2917: TPanel
  end
  object P2918: TPanel
  end
  object P2919: TPanel
  end
  object P2920: TPanel
  end
  object P2921: TPanel
  end
  object P2922: TPanel
  end
  object P2923: TPanel
  end
  object P2924: TPanel
  end
  object P2925: TPanel
  end
  object P2926: TPanel
  end
  object P2927: TPanel
  end
  object P2928: TPanel
  end
  object P2929: TPanel
  end
  object P2930: TPanel
  end
  object P2931: TPanel
  end
  object P2932: TPanel
  end
  object P2933: TPanel
  end
  object P2934: TPanel
  end
  object P2935: TPanel
  end
  object P2936: TPanel
  end
  object P2937: TPanel
  end
  object P2938: TPanel
  end
  object P2939: TPanel
  end
  object P2940: TPanel
  end
  object P2941: TPanel
  end
  object P2942: TPanel
  end
  object P2943: TPanel
  end
  object P2944: TPanel
  end
  object P2945: TPanel
  end
  object P2946: TPanel
  end
  object P2947: TPanel
  end
  object P2948: TPanel
  end
  object P2949: TPanel
  end
  object P2950: TPanel
  end
  object P2951: TPanel
  end
  object P2952: TPanel
  end
  object P2953: TPanel
  end
  object P2954: TPanel
  end
  object P2955: TPanel
  end
  object P2956: TPanel
  end
  object P2957: TPanel
  end
  object P2958: TPanel
  end
  object P2959: TPanel
  end
  object P2960: TPanel
  end
  object P2961: TPanel
  end
  object P2962: TPanel
  end
  object P2963: TPanel
  end
  object P2964: TPanel
  end
  object P2965: TPanel
  end
  object P2966: TPanel
  end
  object P2967: TPanel
  end
  object P2968: TPanel
  end
  object P2969: TPanel
  end
  object P2970: TPanel
  end
  object P2971: TPanel
  end
  object P2972: TPanel
  end
  object P2973: TPanel
  end
  object P2974: TPanel
  end
  object P2975: TPanel
  end
  object P2976: TPanel
  end
  object P2977: TPanel
  end
  object P2978: TPanel
  end
  object P2979: TPanel
  end
  object P2980: TPanel
  end
  object P2981: TPanel
  end
  object P2982: TPanel
  end
  object P2983: TPanel
  end
  object P2984: TPanel
  end
  object P2985: TPanel
  end
  object P2986: TPanel
  end
  object P2987: TPanel
  end
  object P2988: TPanel
  end
  object P2989: TPanel
  end
  object P2990: TPanel
  end
  object P2991: TPanel
  end
  object P2992: TPanel
  end
  object P2993: TPanel
  end
  object P2994: TPanel
  end
  object P2995: TPanel
  end
  object P2996: TPanel
  end
  object P2997: TPanel
  end
  object P2998: TPanel
  end
  object P2999: TPanel
  end
  object P3000: TPanel
  end
  object P3001: TPanel
  end
  object P3002: TPanel
  end
  object P3003: TPanel
  end
  object P3004: TPanel
  end
  object P3005: TPanel
  end
  object P3006: TPanel
  end
  object P3007: TPanel
  end
  object P3008: TPanel
  end
  object P3009: TPanel
  end
  object P3010: TPanel
  end
  object P3011: TPanel
  end
  object P3012: TPanel
  end
  object P3013: TPanel
  end
  object P3014: TPanel
  end
  object P3015: TPanel
  end
  object P3016: TPanel
  end
  object P3017: TPanel
  end
  object P3018: TPanel
  end
  object P3019: TPanel
  end
  object P3020: TPanel
  end
  object P3021: TPanel
  end
  object P3022: TPanel
  end
  object P3023: TPanel
  end
  object P3024: TPanel
  end
  object P3025: TPanel
  end
  object P3026: TPanel
  end
  object P3027: TPanel
  end
  object P3028: TPanel
  end
  object P3029: TPanel
  end
  object P3030: TPanel
  end
  object P3031: TPanel
  end
  object P3032: TPanel
  end
  object P3033: TPanel
  end
  object P3034: TPanel
  end
  object P3035: TPanel
  end
  object P3036: TPanel
  end
  object P3037: TPanel
  end
  object P3038: TPanel
  end
  object P3039: TPanel
  end
  object P3040: TPanel
  end
  object P3041: TPanel
  end
  object P3042: TPanel
  end
  object P3043: TPanel
  end
  object P3044: TPanel
  end
  object P3045: TPanel
  end
  object P3046: TPanel
  end
  object P3047: TPanel
  end
  object P3048: TPanel
  end
  object P3049: TPanel
  end
  object P3050: TPanel
  end
  object P3051: TPanel
  end
  object P3052: TPanel
  end
  object P3053: TPanel
  end
  object P3054: TPanel
  end
  object P3055: TPanel
  end
  object P3056: TPanel
  end
  object P3057: TPanel
  end
  object P3058: TPanel
  end
  object P3059: TPanel
  end
  object P3060: TPanel
  end
  object P3061: TPanel
  end
  object P3062: TPanel
  end
  object P3063: TPanel
  end
  object P3064: TPanel
  end
  object P3065: TPanel
  end
  object P3066: TPanel
  end
  object P3067: TPanel
  end
  object P3068: TPanel
  end
  object P3069: TPanel
  end
  object P3070: TPanel
  end
  object P3071: TPanel
  end
  object P3072: TPanel
  end
  object P3073: TPanel
  end
  object P3074: TPanel
  end
  object P3075: TPanel
  end
  object P3076: TPanel
  end
  object P3077: TPanel
  end
  object P3078: TPanel
  end
  object P3079: TPanel
  end
  object P3080: TPanel
  end
  object P3081: TPanel
  end
  object P3082: TPanel
  end
  object P3083: TPanel
  end
  object P3084: TPanel
  end
  object P3085: TPanel
  end
  object P3086: TPanel
  end
  object P3087: TPanel
  end
  object P3088: TPanel
  end
  object P3089: TPanel
  end
  object P3090: TPanel
  end
  object P3091: TPanel
  end
  object P3092: TPanel
  end
  object P3093: TPanel
  end
  object P3094: TPanel
  end
  object P3095: TPanel
  end
  object P3096: TPanel
  end
  object P3097: TPanel
  end
  object P3098: TPanel
  end
  object P3099: TPanel
  end
  object P3100: TPanel
  end
  object P3101: TPanel
  end
  object P3102: TPanel
  end
  object P3103: TPanel
  end
  object P3104: TPanel
  end
  object P3105: TPanel
  end
  object P3106: TPanel
  end
  object P3107: TPanel
  end
  object P3108: TPanel
  end
  object P3109: TPanel
  end
  object P3110: TPanel
  end
  object P3111: TPanel
  end
  object P3112: TPanel
  end
  object P3113: TPanel
  end
  object P3114: TPanel
  end
  object P3115: TPanel
  end
  object P3116: TPanel
  end
  object P3117: TPanel
  end
  object P3118: TPanel
  end
  object P3119: TPanel
  end
  object P3120: TPanel
  end
  object P3121: TPanel
  end
  object P3122: TPanel
  end
  object P3123: TPanel
  end
  object P3124: TPanel
  end
  object P3125: TPanel
  end
  object P3126: TPanel
  end
  object P3127: TPanel
  end
  object P3128: TPanel
  end
  object P3129: TPanel
  end
  object P3130: TPanel
  end
  object P3131: TPanel
  end
  object P3132: TPanel
  end
  object P3133: TPanel
  end
  object P3134: TPanel
  end
  object P3135: TPanel
  end
  object P3136: TPanel
  end
  object P3137: TPanel
  end
  object P3138: TPanel
  end
  object P3139: TPanel
  end
  object P3140: TPanel
  end
  object P3141: TPanel
  end
  object P3142: TPanel
  end
  object P3143: TPanel
  end
  object P3144: TPanel
  end
  object P3145: TPanel
  end
  object P3146: TPanel
  end
  object P3147: TPanel
  end
  object P3148: TPanel
  end
  object P3149: TPanel
  end
  object P3150: TPanel
  end
  object P3151: TPanel
  end
  object P3152: TPanel
  end
  object P3153: TPanel
  end
  object P3154: TPanel
  end
  object P3155: TPanel
  end
  object P3156: TPanel
  end
  object P3157: TPanel
  end
  object P3158: TPanel
  end
  object P3159: TPanel
  end
  object P3160: TPanel
  end
  object P3161: TPanel
  end
  object P3162: TPanel
  end
  object P3163: TPanel
  end
  object P3164: TPanel
  end
  object P3165: TPanel
  end
  object P3166: TPanel
  end
  object P3167: TPanel
  end
  object P3168: TPanel
  end
  object P3169: TPanel
  end
  object P3170: TPanel
  end
  object P3171: TPanel
  end
  object P3172: TPanel
  end
  object P3173: TPanel
  end
  object P3174: TPanel
  end
  object P3175: TPanel
  end
  object P3176: TPanel
  end
  object P3177: TPanel
  end
  object P3178: TPanel
  end
  object P3179: TPanel
  end
  object P3180: TPanel
  end
  object P3181: TPanel
  end
  object P3182: TPanel
  end
  object P3183: TPanel
  end
  object P3184: TPanel
  end
  object P3185: TPanel
  end
  object P3186: TPanel
  end
  object P3187: TPanel
  end
  object P3188: TPanel
  end
  object P3189: TPanel
  end
  object P3190: TPanel
  end
  object P3191: TPanel
  end
  object P3192: TPanel
  end
  object P3193: TPanel
  end
  object P3194: TPanel
  end
  object P3195: TPanel
  end
  object P3196: TPanel
  end
  object P3197: TPanel
  end
  object P3198: TPanel
  end
  object P3199: TPanel
  end
  object P3200: TPanel
  end
  object P3201: TPanel
  end
  object P3202: TPanel
  end
  object P3203: TPanel
  end
  object P3204: TPanel
  end
  object P3205: TPanel
  end
  object P3206: TPanel
  end
  object P3207: TPanel
  end
  object P3208: TPanel
  end
  object P3209: TPanel
  end
  object P3210: TPanel
  end
  object P3211: TPanel
  end
  object P3212: TPanel
  end
  object P3213: TPanel
  end
  object P3214: TPanel
  end
  object P3215: TPanel
  end
  object P3216: TPanel
  end
  object P3217: TPanel
  end
  object P3218: TPanel
  end
  object P3219: TPanel
  end
  object P3220: TPanel
  end
  object P3221: TPanel
  end
  object P3222: TPanel
  end
  object P3223: TPanel
  end
  object P3224: TPanel
  end
  object P3225: TPanel
  end
  object P3226: TPanel
  end
  object P3227: TPanel
  end
  object P3228: TPanel
  end
  object P3229: TPanel
  end
  object P3230: TPanel
  end
  object P3231: TPanel
  end
  object P3232: TPanel
  end
  object P3233: TPanel
  end
  object P3234: TPanel
  end
  object P3235: TPanel
  end
  object P3236: TPanel
  end
  object P3237: TPanel
  end
  object P3238: TPanel
  end
  object P3239: TPanel
  end
  object P3240: TPanel
  end
  object P3241: TPanel
  end
  object P3242: TPanel
  end
  object P3243: TPanel
  end
  object P3244: TPanel
  end
  object P3245: TPanel
  end
  object P3246: TPanel
  end
  object P3247: TPanel
  end
  object P3248: TPanel
  end
  object P3249: TPanel
  end
  object P3250: TPanel
  end
  object P3251: TPanel
  end
  object P3252: TPanel
  end
  object P3253: TPanel
  end
  object P3254: TPanel
  end
  object P3255: TPanel
  end
  object P3256: TPanel
  end
  object P3257: TPanel
  end
  object P3258: TPanel
  end
  object P3259: TPanel
  end
  object P3260: TPanel
  end
  object P3261: TPanel
  end
  object P3262: TPanel
  end
  object P3263: TPanel
  end
  object P3264: TPanel
  end
  object P3265: TPanel
  end
  object P3266: TPanel
  end
  object P3267: TPanel
  end
  object P3268: TPanel
  end
  object P3269: TPanel
  end
  object P3270: TPanel
  end
  object P3271: TPanel
  end
  object P3272: TPanel
  end
  object P3273: TPanel
  end
  object P3274: TPanel
  end
  object P3275: TPanel
  end
  object P3276: TPanel
  end
  object P3277: TPanel
  end
  object P3278: TPanel
  end
  object P3279: TPanel
  end
  object P3280: TPanel
  end
  object P3281: TPanel
  end
  object P3282: TPanel
  end
  object P3283: TPanel
  end
  object P3284: TPanel
  end
  object P3285: TPanel
  end
  object P3286: TPanel
  end
  object P3287: TPanel
  end
  object P3288: TPanel
  end
  object P3289: TPanel
  end
  object P3290: TPanel
  end
  object P3291: TPanel
  end
  object P3292: TPanel
  end
  object P3293: TPanel
  end
  object P3294: TPanel
  end
  object P3295: TPanel
  end
  object P3296: TPanel
  end
  object P3297: TPanel
  end
  object P3298: TPanel
  end
  object P3299: TPanel
  end
  object P3300: TPanel
  end
  object P3301: TPanel
  end
  object P3302: TPanel
  end
  object P3303: TPanel
  end
  object P3304: TPanel
  end
  object P3305: TPanel
  end
  object P3306: TPanel
  end
  object P3307: TPanel
  end
  object P3308: TPanel
  end
  object P3309: TPanel
  end
  object P3310: TPanel
  end
  object P3311: TPanel
  end
  object P3312: TPanel
  end
  object P3313: TPanel
  end
  object P3314: TPanel
  end
  object P3315: TPanel
  end
  object P3316: TPanel
  end
  object P3317: TPanel
  end
  object P3318: TPanel
  end
  object P3319: TPanel
  end
  object P3320: TPanel
  end
  object P3321: TPanel
  end
  object P3322: TPanel
  end
  object P3323: TPanel
  end
  object P3324: TPanel
  end
  object P3325: TPanel
  end
  object P3326: TPanel
  end
  object P3327: TPanel
  end
  object P3328: TPanel
  end
  object P3329: TPanel
  end
  object P3330: TPanel
  end
  object P3331: TPanel
  end
  object P3332: TPanel
  end
  object P3333: TPanel
  end
  object P3334: TPanel
  end
  object P3335: TPanel
  end
  object P3336: TPanel
  end
  object P3337: TPanel
  end
  object P3338: TPanel
  end
  object P3339: TPanel
  end
  object P3340: TPanel
  end
  object P3341: TPanel
  end
  object P3342: TPanel
  end
  object P3343: TPanel
  end
  object P3344: TPanel
  end
  object P3345: TPanel
  end
  object P3346: TPanel
  end
  object P3347: TPanel
  end
  object P3348: TPanel
  end
  object P3349: TPanel
  end
  object P3350: TPanel
  end
  object P3351: TPanel
  end
  object P3352: TPanel
  end
  object P3353: TPanel
  end
  object P3354: TPanel
  end
  object P3355: TPanel
  end
  object P3356: TPanel
  end
  object P3357: TPanel
  end
  object P3358: TPanel
  end
  object P3359: TPanel
  end
  object P3360: TPanel
  end
  object P3361: TPanel
  end
  object P3362: TPanel
  end
  object P3363: TPanel
  end
  object P3364: TPanel
  end
  object P3365: TPanel
  end
  object P3366: TPanel
  end
  object P3367: TPanel
  end
  object P3368: TPanel
  end
  object P3369: TPanel
  end
  object P3370: TPanel
  end
  object P3371: TPanel
  end
  object P3372: TPanel
  end
  object P3373: TPanel
  end
  object P3374: TPanel
  end
  object P3375: TPanel
  end
  object P3376: TPanel
  end
  object P3377: TPanel
  end
  object P3378: TPanel
  end
  object P3379: TPanel
  end
  object P3380: TPanel
  end
  object P3381: TPanel
  end
  object P3382: TPanel
  end
  object P3383: TPanel
  end
  object P3384: TPanel
  end
  object P3385: TPanel
  end
  object P3386: TPanel
  end
  object P3387: TPanel
  end
  object P3388: TPanel
  end
  object P3389: TPanel
  end
  object P3390: TPanel
  end
  object P3391: TPanel
  end
  object P3392: TPanel
  end
  object P3393: TPanel
  end
  object P3394: TPanel
  end
  object P3395: TPanel
  end
  object P3396: TPanel
  end
  object P3397: TPanel
  end
  object P3398: TPanel
  end
  object P3399: TPanel
  end
  object P3400: TPanel
  end
  object P3401: TPanel
  end
  object P3402: TPanel
  end
  object P3403: TPanel
  end
  object P3404: TPanel
  end
  object P3405: TPanel
  end
  object P3406: TPanel
  end
  object P3407: TPanel
  end
  object P3408: TPanel
  end
  object P3409: TPanel
  end
  object P3410: TPanel
  end
  object P3411: TPanel
  end
  object P3412: TPanel
  end
  object P3413: TPanel
  end
  object P3414: TPanel
  end
  object P3415: TPanel
  end
  object P3416: TPanel
  end
  object P3417: TPanel
  end
  object P3418: TPanel
  end
  object P3419: TPanel
  end
  object P3420: TPanel
  end
  object P3421: TPanel
  end
  object P3422: TPanel
  end
  object P3423: TPanel
  end
  object P3424: TPanel
  end
  object P3425: TPanel
  end
  object P3426: TPanel
  end
  object P3427: TPanel
  end
  object P3428: TPanel
  end
  object P3429: TPanel
  end
  object P3430: TPanel
  end
  object P3431: TPanel
  end
  object P3432: TPanel
  end
  object P3433: TPanel
  end
  object P3434: TPanel
  end
  object P3435: TPanel
  end
  object P3436: TPanel
  end
  object P3437: TPanel
  end
  object P3438: TPanel
  end
  object P3439: TPanel
  end
  object P3440: TPanel
  end
  object P3441: TPanel
  end
  object P3442: TPanel
  end
  object P3443: TPanel
  end
  object P3444: TPanel
  end
  object P3445: TPanel
  end
  object P3446: TPanel
  end
  object P3447: TPanel
  end
  object P3448: TPanel
  end
  object P3449: TPanel
  end
  object P3450: TPanel
  end
  object P3451: TPanel
  end
  object P3452: TPanel
  end
  object P3453: TPanel
  end
  object P3454: TPanel
  end
  object P3455: TPanel
  end
  object P3456: TPanel
  end
  object P3457: TPanel
  end
  object P3458: TPanel
  end
  object P3459: TPanel
  end
  object P3460: TPanel
  end
  object P3461: TPanel
  end
  object P3462: TPanel
  end
  object P3463: TPanel
  end
  object P3464: TPanel
  end
  object P3465: TPanel
  end
  object P3466: TPanel
  end
  object P3467: TPanel
  end
  object P3468: TPanel
  end
  object P3469: TPanel
  end
  object P3470: TPanel
  end
  object P3471: TPanel
  end
  object P3472: TPanel
  end
  object P3473: TPanel
  end
  object P3474: TPanel
  end
  object P3475: TPanel
  end
  object P3476: TPanel
  end
  object P3477: TPanel
  end
  object P3478: TPanel
  end
  object P3479: TPanel
  end
  object P3480: TPanel
  end
  object P3481: TPanel
  end
  object P3482: TPanel
  end
  object P3483: TPanel
  end
  object P3484: TPanel
  end
  object P3485: TPanel
  end
  object P3486: TPanel
  end
  object P3487: TPanel
  end
  object P3488: TPanel
  end
  object P3489: TPanel
  end
  object P3490: TPanel
  end
  object P3491: TPanel
  end
  object P3492: TPanel
  end
  object P3493: TPanel
  end
  object P3494: TPanel
  end
  object P3495: TPanel
  end
  object P3496: TPanel
  end
  object P3497: TPanel
  end
  object P3498: TPanel
  end
  object P3499: TPanel
  end
  object P3500: TPanel
  end
  object P3501: TPanel
  end
  object P3502: TPanel
  end
  object P3503: TPanel
  end
  object P3504: TPanel
  end
  object P3505: TPanel
  end
  object P3506: TPanel
  end
  object P3507: TPanel
  end
  object P3508: TPanel
  end
  object P3509: TPanel
  end
  object P3510: TPanel
  end
  object P3511: TPanel
  end
  object P3512: TPanel
  end
  object P3513: TPanel
  end
  object P3514: TPanel
  end
  object P3515: TPanel
  end
  object P3516: TPanel
  end
  object P3517: TPanel
  end
  object P3518: TPanel
  end
  object P3519: TPanel
  end
  object P3520: TPanel
  end
  object P3521: TPanel
  end
  object P3522: TPanel
  end
  object P3523: TPanel
  end
  object P3524: TPanel
  end
  object P3525: TPanel
  end
  object P3526: TPanel
  end
  object P3527: TPanel
  end
  object P3528: TPanel
  end
  object P3529: TPanel
  end
  object P3530: TPanel
  end
  object P3531: TPanel
  end
  object P3532: TPanel
  end
  object P3533: TPanel
  end
  object P3534: TPanel
  end
  object P3535: TPanel
  end
  object P3536: TPanel
  end
  object P3537: TPanel
  end
  object P3538: TPanel
  end
  object P3539: TPanel
  end
  object P3540: TPanel
  end
  object P3541: TPanel
  end
  object P3542: TPanel
  end
  object P3543: TPanel
  end
  object P3544: TPanel
  end
  object P3545: TPanel
  end
  object P3546: TPanel
  end
  object P3547: TPanel
  end
  object P3548: TPanel
  end
  object P3549: TPanel
  end
  object P3550: TPanel
  end
  object P3551: TPanel
  end
  object P3552: TPanel
  end
  object P3553: TPanel
  end
  object P3554: TPanel
  end
  object P3555: TPanel
  end
  object P3556: TPanel
  end
  object P3557: TPanel
  end
  object P3558: TPanel
  end
  object P3559: TPanel
  end
  object P3560: TPanel
  end
  object P3561: TPanel
  end
  object P3562: TPanel
  end
  object P3563: TPanel
  end
  object P3564: TPanel
  end
  object P3565: TPanel
  end
  object P3566: TPanel
  end
  object P3567: TPanel
  end
  object P3568: TPanel
  end
  object P3569: TPanel
  end
  object P3570: TPanel
  end
  object P3571: TPanel
  end
  object P3572: TPanel
  end
  object P3573: TPanel
  end
  object P3574: TPanel
  end
  object P3575: TPanel
  end
  object P3576: TPanel
  end
  object P3577: TPanel
  end
  object P3578: TPanel
  end
  object P3579: TPanel
  end
  object P3580: TPanel
  end
  object P3581: TPanel
  end
  object P3582: TPanel
  end
  object P3583: TPanel
  end
  object P3584: TPanel
  end
  object P3585: TPanel
  end
  object P3586: TPanel
  end
  object P3587: TPanel
  end
  object P3588: TPanel
  end
  object P3589: TPanel
  end
  object P3590: TPanel
  end
  object P3591: TPanel
  end
  object P3592: TPanel
  end
  object P3593: TPanel
  end
  object P3594: TPanel
  end
  object P3595: TPanel
  end
  object P3596: TPanel
  end
  object P3597: TPanel
  end
  object P3598: TPanel
  end
  object P3599: TPanel
  end
  object P3600: TPanel
  end
  object P3601: TPanel
  end
  object P3602: TPanel
  end
  object P3603: TPanel
  end
  object P3604: TPanel
  end
  object P3605: TPanel
  end
  object P3606: TPanel
  end
  object P3607: TPanel
  end
  object P3608: TPanel
  end
  object P3609: TPanel
  end
  object P3610: TPanel
  end
  object P3611: TPanel
  end
  object P3612: TPanel
  end
  object P3613: TPanel
  end
  object P3614: TPanel
  end
  object P3615: TPanel
  end
  object P3616: TPanel
  end
  object P3617: TPanel
  end
  object P3618: TPanel
  end
  object P3619: TPanel
  end
  object P3620: TPanel
  end
  object P3621: TPanel
  end
  object P3622: TPanel
  end
  object P3623: TPanel
  end
  object P3624: TPanel
  end
  object P3625: TPanel
  end
  object P3626: TPanel
  end
  object P3627: TPanel
  end
  object P3628: TPanel
  end
  object P3629: TPanel
  end
  object P3630: TPanel
  end
  object P3631: TPanel
  end
  object P3632: TPanel
  end
  object P3633: TPanel
  end
  object P3634: TPanel
  end
  object P3635: TPanel
  end
  object P3636: TPanel
  end
  object P3637: TPanel
  end
  object P3638: TPanel
  end
  object P3639: TPanel
  end
  object P3640: TPanel
  end
  object P3641: TPanel
  end
  object P3642: TPanel
  end
  object P3643: TPanel
  end
  object P3644: TPanel
  end
  object P3645: TPanel
  end
  object P3646: TPanel
  end
  object P3647: TPanel
  end
  object P3648: TPanel
  end
  object P3649: TPanel
  end
  object P3650: TPanel
  end
  object P3651: TPanel
  end
  object P3652: TPanel
  end
  object P3653: TPanel
  end
  object P3654: TPanel
  end
  object P3655: TPanel
  end
  object P3656: TPanel
  end
  object P3657: TPanel
  end
  object P3658: TPanel
  end
  object P3659: TPanel
  end
  object P3660: TPanel
  end
  object P3661: TPanel
  end
  object P3662: TPanel
  end
  object P3663: TPanel
  end
  object P3664: TPanel
  end
  object P3665: TPanel
  end
  object P3666: TPanel
  end
  object P3667: TPanel
  end
  object P3668: TPanel
  end
  object P3669: TPanel
  end
  object P3670: TPanel
  end
  object P3671: TPanel
  end
  object P3672: TPanel
  end
  object P3673: TPanel
  end
  object P3674: TPanel
  end
  object P3675: TPanel
  end
  object P3676: TPanel
  end
  object P3677: TPanel
  end
  object P3678: TPanel
  end
  object P3679: TPanel
  end
  object P3680: TPanel
  end
  object P3681: TPanel
  end
  object P3682: TPanel
  end
  object P3683: TPanel
  end
  object P3684: TPanel
  end
  object P3685: TPanel
  end
  object P3686: TPanel
  end
  object P3687: TPanel
  end
  object P3688: TPanel
  end
  object P3689: TPanel
  end
  object P3690: TPanel
  end
  object P3691: TPanel
  end
  object P3692: TPanel
  end
  object P3693: TPanel
  end
  object P3694: TPanel
  end
  object P3695: TPanel
  end
  object P3696: TPanel
  end
  object P3697: TPanel
  end
  object P3698: TPanel
  end
  object P3699: TPanel
  end
  object P3700: TPanel
  end
  object P3701: TPanel
  end
  object P3702: TPanel
  end
  object P3703: TPanel
  end
  object P3704: TPanel
  end
  object P3705: TPanel
  end
  object P3706: TPanel
  end
  object P3707: TPanel
  end
  object P3708: TPanel
  end
  object P3709: TPanel
  end
  object P3710: TPanel
  end
  object P3711: TPanel
  end
  object P3712: TPanel
  end
  object P3713: TPanel
  end
  object P3714: TPanel
  end
  object P3715: TPanel
  end
  object P3716: TPanel
  end
  object P3717: TPanel
  end
  object P3718: TPanel
  end
  object P3719: TPanel
  end
  object P3720: TPanel
  end
  object P3721: TPanel
  end
  object P3722: TPanel
  end
  object P3723: TPanel
  end
  object P3724: TPanel
  end
  object P3725: TPanel
  end
  object P3726: TPanel
  end
  object P3727: TPanel
  end
  object P3728: TPanel
  end
  object P3729: TPanel
  end
  object P3730: TPanel
  end
  object P3731: TPanel
  end
  object P3732: TPanel
  end
  object P3733: TPanel
  end
  object P3734: TPanel
  end
  object P3735: TPanel
  end
  object P3736: TPanel
  end
  object P3737: TPanel
  end
  object P3738: TPanel
  end
  object P3739: TPanel
  end
  object P3740: TPanel
  end
  object P3741: TPanel
  end
  object P3742: TPanel
  end
  object P3743: TPanel
  end
  object P3744: TPanel
  end
  object P3745: TPanel
  end
  object P3746: TPanel
  end
  object P3747: TPanel
  end
  object P3748: TPanel
  end
  object P3749: TPanel
  end
  object P3750: TPanel
  end
  object P3751: TPanel
  end
  object P3752: TPanel
  end
  object P3753: TPanel
  end
  object P3754: TPanel
  end
  object P3755: TPanel
  end
  object P3756: TPanel
  end
  object P3757: TPanel
  end
  object P3758: TPanel
  end
  object P3759: TPanel
  end
  object P3760: TPanel
  end
  object P3761: TPanel
  end
  object P3762: TPanel
  end
  object P3763: TPanel
  end
  object P3764: TPanel
  end
  object P3765: TPanel
  end
  object P3766: TPanel
  end
  object P3767: TPanel
  end
  object P3768: TPanel
  end
  object P3769: TPanel
  end
  object P3770: TPanel
  end
  object P3771: TPanel
  end
  object P3772: TPanel
  end
  object P3773: TPanel
  end
  object P3774: TPanel
  end
  object P3775: TPanel
  end
  object P3776: TPanel
  end
  object P3777: TPanel
  end
  object P3778: TPanel
  end
  object P3779: TPanel
  end
  object P3780: TPanel
  end
  object P3781: TPanel
  end
  object P3782: TPanel
  end
  object P3783: TPanel
  end
  object P3784: TPanel
  end
  object P3785: TPanel
  end
  object P3786: TPanel
  end
  object P3787: TPanel
  end
  object P3788: TPanel
  end
  object P3789: TPanel
  end
  object P3790: TPanel
  end
  object P3791: TPanel
  end
  object P3792: TPanel
  end
  object P3793: TPanel
  end
  object P3794: TPanel
  end
  object P3795: TPanel
  end
  object P3796: TPanel
  end
  object P3797: TPanel
  end
  object P3798: TPanel
  end
  object P3799: TPanel
  end
  object P3800: TPanel
  end
  object P3801: TPanel
  end
  object P3802: TPanel
  end
  object P3803: TPanel
  end
  object P3804: TPanel
  end
  object P3805: TPanel
  end
  object P3806: TPanel
  end
  object P3807: TPanel
  end
  object P3808: TPanel
  end
  object P3809: TPanel
  end
  object P3810: TPanel
  end
  object P3811: TPanel
  end
  object P3812: TPanel
  end
  object P3813: TPanel
  end
  object P3814: TPanel
  end
  object P3815: TPanel
  end
  object P3816: TPanel
  end
  object P3817: TPanel
  end
  object P3818: TPanel
  end
  object P3819: TPanel
  end
  object P3820: TPanel
  end
  object P3821: TPanel
  end
  object P3822: TPanel
  end
  object P3823: TPanel
  end
  object P3824: TPanel
  end
  object P3825: TPanel
  end
  object P3826: TPanel
  end
  object P3827: TPanel
  end
  object P3828: TPanel
  end
  object P3829: TPanel
  end
  object P3830: TPanel
  end
  object P3831: TPanel
  end
  object P3832: TPanel
  end
  object P3833: TPanel
  end
  object P3834: TPanel
  end
  object P3835: TPanel
  end
  object P3836: TPanel
  end
  object P3837: TPanel
  end
  object P3838: TPanel
  end
  object P3839: TPanel
  end
  object P3840: TPanel
  end
  object P3841: TPanel
  end
  object P3842: TPanel
  end
  object P3843: TPanel
  end
  object P3844: TPanel
  end
  object P3845: TPanel
  end
  object P3846: TPanel
  end
  object P3847: TPanel
  end
  object P3848: TPanel
  end
  object P3849: TPanel
  end
  object P3850: TPanel
  end
  object P3851: TPanel
  end
  object P3852: TPanel
  end
  object P3853: TPanel
  end
  object P3854: TPanel
  end
  object P3855: TPanel
  end
  object P3856: TPanel
  end
  object P3857: TPanel
  end
  object P3858: TPanel
  end
  object P3859: TPanel
  end
  object P3860: TPanel
  end
  object P3861: TPanel
  end
  object P3862: TPanel
  end
  object P3863: TPanel
  end
  object P3864: TPanel
  end
  object P3865: TPanel
  end
  object P3866: TPanel
  end
  object P3867: TPanel
  end
  object P3868: TPanel
  end
  object P3869: TPanel
  end
  object P3870: TPanel
  end
  object P3871: TPanel
  end
  object P3872: TPanel
  end
  object P3873: TPanel
  end
  object P3874: TPanel
  end
  object P3875: TPanel
  end
  object P3876: TPanel
  end
  object P3877: TPanel
  end
  object P3878: TPanel
  end
  object P3879: TPanel
  end
  object P3880: TPanel
  end
  object P3881: TPanel
  end
  object P3882: TPanel
  end
  object P3883: TPanel
  end
  object P3884: TPanel
  end
  object P3885: TPanel
  end
  object P3886: TPanel
  end
  object P3887: TPanel
  end
  object P3888: TPanel
  end
  object P3889: TPanel
  end
  object P3890: TPanel
  end
  object P3891: TPanel
  end
  object P3892: TPanel
  end
  object P3893: TPanel
  end
  object P3894: TPanel
  end
  object P3895: TPanel
  end
  object P3896: TPanel
  end
  object P3897: TPanel
  end
  object P3898: TPanel
  end
  object P3899: TPanel
  end
  object P3900: TPanel
  end
  object P3901: TPanel
  end
  object P3902: TPanel
  end
  object P3903: TPanel
  end
  object P3904: TPanel
  end
  object P3905: TPanel
  end
  object P3906: TPanel
  end
  object P3907: TPanel
  end
  object P3908: TPanel
  end
  object P3909: TPanel
  end
  object P3910: TPanel
  end
  object P3911: TPanel
  end
  object P3912: TPanel
  end
  object P3913: TPanel
  end
  object P3914: TPanel
  end
  object P3915: TPanel
  end
  object P3916: TPanel
  end
  object P3917: TPanel
  end
  object P3918: TPanel
  end
  object P3919: TPanel
  end
  object P3920: TPanel
  end
  object P3921: TPanel
  end
  object P3922: TPanel
  end
  object P3923: TPanel
  end
  object P3924: TPanel
  end
  object P3925: TPanel
  end
  object P3926: TPanel
  end
  object P3927: TPanel
  end
  object P3928: TPanel
  end
  object P3929: TPanel
  end
  object P3930: TPanel
  end
  object P3931: TPanel
  end
  object P3932: TPanel
  end
  object P3933: TPanel
  end
  object P3934: TPanel
  end
  object P3935: TPanel
  end
  object P3936: TPanel
  end
  object P3937: TPanel
  end
  object P3938: TPanel
  end
  object P3939: TPanel
  end
  object P3940: TPanel
  end
  object P3941: TPanel
  end
  object P3942: TPanel
  end
  object P3943: TPanel
  end
  object P3944: TPanel
  end
  object P3945: TPanel
  end
  object P3946: TPanel
  end
  object P3947: TPanel
  end
  object P3948: TPanel
  end
  object P3949: TPanel
  end
  object P3950: TPanel
  end
  object P3951: TPanel
  end
  object P3952: TPanel
  end
  object P3953: TPanel
  end
  object P3954: TPanel
  end
  object P3955: TPanel
  end
  object P3956: TPanel
  end
  object P3957: TPanel
  end
  object P3958: TPanel
  end
  object P3959: TPanel
  end
  object P3960: TPanel
  end
  object P3961: TPanel
  end
  object P3962: TPanel
  end
  object P3963: TPanel
  end
  object P3964: TPanel
  end
  object P3965: TPanel
  end
  object P3966: TPanel
  end
  object P3967: TPanel
  end
  object P3968: TPanel
  end
  object P3969: TPanel
  end
  object P3970: TPanel
  end
  object P3971: TPanel
  end
  object P3972: TPanel
  end
  object P3973: TPanel
  end
  object P3974: TPanel
  end
  object P3975: TPanel
  end
  object P3976: TPanel
  end
  object P3977: TPanel
  end
  object P3978: TPanel
  end
  object P3979: TPanel
  end
  object P3980: TPanel
  end
  object P3981: TPanel
  end
  object P3982: TPanel
  end
  object P3983: TPanel
  end
  object P3984: TPanel
  end
  object P3985: TPanel
  end
  object P3986: TPanel
  end
  object P3987: TPanel
  end
  object P3988: TPanel
  end
  object P3989: TPanel
  end
  object P3990: TPanel
  end
  object P3991: TPanel
  end
  object P3992: TPanel
  end
  object P3993: TPanel
  end
  object P3994: TPanel
  end
  object P3995: TPanel
  end
  object P3996: TPanel
  end
  object P3997: TPanel
  end
  object P3998: TPanel
  end
  object P3999: TPanel
  end
  object P4000: TPanel
  end
  object P4001: TPanel
  end
  object P4002: TPanel
  end
  object P4003: TPanel
  end
  object P4004: TPanel
  end
  object P4005: TPanel
  end
  object P4006: TPanel
  end
  object P4007: TPanel
  end
  object P4008: TPanel
  end
  object P4009: TPanel
  end
  object P4010: TPanel
  end
  object P4011: TPanel
  end
  object P4012: TPanel
  end
  object P4013: TPanel
  end
  object P4014: TPanel
  end
  object P4015: TPanel
  end
  object P4016: TPanel
  end
  object P4017: TPanel
  end
  object P4018: TPanel
  end
  object P4019: TPanel
  end
  object P4020: TPanel
  end
  object P4021: TPanel
  end
  object P4022: TPanel
  end
  object P4023: TPanel
  end
  object P4024: TPanel
  end
  object P4025: TPanel
  end
  object P4026: TPanel
  end
  object P4027: TPanel
  end
  object P4028: TPanel
  end
  object P4029: TPanel
  end
  object P4030: TPanel
  end
  object P4031: TPanel
  end
  object P4032: TPanel
  end
  object P4033: TPanel
  end
  object P4034: TPanel
  end
  object P4035: TPanel
  end
  object P4036: TPanel
  end
  object P4037: TPanel
  end
  object P4038: TPanel
  end
  object P4039: TPanel
  end
  object P4040: TPanel
  end
  object P4041: TPanel
  end
  object P4042: TPanel
  end
  object P4043: TPanel
  end
  object P4044: TPanel
  end
  object P4045: TPanel
  end
  object P4046: TPanel
  end
  object P4047: TPanel
  end
  object P4048: TPanel
  end
  object P4049: TPanel
  end
  object P4050: TPanel
  end
  object P4051: TPanel
  end
  object P4052: TPanel
  end
  object P4053: TPanel
  end
  object P4054: TPanel
  end
  object P4055: TPanel
  end
  object P4056: TPanel
  end
  object P4057: TPanel
  end
  object P4058: TPanel
  end
  object P4059: TPanel
  end
  object P4060: TPanel
  end
  object P4061: TPanel
  end
  object P4062: TPanel
  end
  object P4063: TPanel
  end
  object P4064: TPanel
  end
  object P4065: TPanel
  end
  object P4066: TPanel
  end
  object P4067: TPanel
  end
  object P4068: TPanel
  end
  object P4069: TPanel
  end
  object P4070: TPanel
  end
  object P4071: TPanel
  end
  object P4072: TPanel
  end
  object P4073: TPanel
  end
  object P4074: TPanel
  end
  object P4075: TPanel
  end
end
