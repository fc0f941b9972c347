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
  object P4076: TPanel
  end
  object P4077: TPanel
  end
  object P4078: TPanel
  end
  object P4079: TPanel
  end
  object P4080: TPanel
  end
  object P4081: TPanel
  end
  object P4082: TPanel
  end
  object P4083: TPanel
  end
  object P4084: TPanel
  end
  object P4085: TPanel
  end
  object P4086: TPanel
  end
  object P4087: TPanel
  end
  object P4088: TPanel
  end
  object P4089: TPanel
  end
  object P4090: TPanel
  end
  object P4091: TPanel
  end
  object P4092: TPanel
  end
  object P4093: TPanel
  end
  object P4094: TPanel
  end
  object P4095: TPanel
  end
  object P4096: TPanel
  end
  object P4097: TPanel
  end
  object P4098: TPanel
  end
  object P4099: TPanel
  end
  object P4100: TPanel
  end
  object P4101: TPanel
  end
  object P4102: TPanel
  end
  object P4103: TPanel
  end
  object P4104: TPanel
  end
  object P4105: TPanel
  end
  object P4106: TPanel
  end
  object P4107: TPanel
  end
  object P4108: TPanel
  end
  object P4109: TPanel
  end
  object P4110: TPanel
  end
  object P4111: TPanel
  end
  object P4112: TPanel
  end
  object P4113: TPanel
  end
  object P4114: TPanel
  end
  object P4115: TPanel
  end
  object P4116: TPanel
  end
  object P4117: TPanel
  end
  object P4118: TPanel
  end
  object P4119: TPanel
  end
  object P4120: TPanel
  end
  object P4121: TPanel
  end
  object P4122: TPanel
  end
  object P4123: TPanel
  end
  object P4124: TPanel
  end
  object P4125: TPanel
  end
  object P4126: TPanel
  end
  object P4127: TPanel
  end
  object P4128: TPanel
  end
  object P4129: TPanel
  end
  object P4130: TPanel
  end
  object P4131: TPanel
  end
  object P4132: TPanel
  end
  object P4133: TPanel
  end
  object P4134: TPanel
  end
  object P4135: TPanel
  end
  object P4136: TPanel
  end
  object P4137: TPanel
  end
  object P4138: TPanel
  end
  object P4139: TPanel
  end
  object P4140: TPanel
  end
  object P4141: TPanel
  end
  object P4142: TPanel
  end
  object P4143: TPanel
  end
  object P4144: TPanel
  end
  object P4145: TPanel
  end
  object P4146: TPanel
  end
  object P4147: TPanel
  end
  object P4148: TPanel
  end
  object P4149: TPanel
  end
  object P4150: TPanel
  end
  object P4151: TPanel
  end
  object P4152: TPanel
  end
  object P4153: TPanel
  end
  object P4154: TPanel
  end
  object P4155: TPanel
  end
  object P4156: TPanel
  end
  object P4157: TPanel
  end
  object P4158: TPanel
  end
  object P4159: TPanel
  end
  object P4160: TPanel
  end
  object P4161: TPanel
  end
  object P4162: TPanel
  end
  object P4163: TPanel
  end
  object P4164: TPanel
  end
  object P4165: TPanel
  end
  object P4166: TPanel
  end
  object P4167: TPanel
  end
  object P4168: TPanel
  end
  object P4169: TPanel
  end
  object P4170: TPanel
  end
  object P4171: TPanel
  end
  object P4172: TPanel
  end
  object P4173: TPanel
  end
  object P4174: TPanel
  end
  object P4175: TPanel
  end
  object P4176: TPanel
  end
  object P4177: TPanel
  end
  object P4178: TPanel
  end
  object P4179: TPanel
  end
  object P4180: TPanel
  end
  object P4181: TPanel
  end
  object P4182: TPanel
  end
  object P4183: TPanel
  end
  object P4184: TPanel
  end
  object P4185: TPanel
  end
  object P4186: TPanel
  end
  object P4187: TPanel
  end
  object P4188: TPanel
  end
  object P4189: TPanel
  end
  object P4190: TPanel
  end
  object P4191: TPanel
  end
  object P4192: TPanel
  end
  object P4193: TPanel
  end
  object P4194: TPanel
  end
  object P4195: TPanel
  end
  object P4196: TPanel
  end
  object P4197: TPanel
  end
  object P4198: TPanel
  end
  object P4199: TPanel
  end
  object P4200: TPanel
  end
  object P4201: TPanel
  end
  object P4202: TPanel
  end
  object P4203: TPanel
  end
  object P4204: TPanel
  end
  object P4205: TPanel
  end
  object P4206: TPanel
  end
  object P4207: TPanel
  end
  object P4208: TPanel
  end
  object P4209: TPanel
  end
  object P4210: TPanel
  end
  object P4211: TPanel
  end
  object P4212: TPanel
  end
  object P4213: TPanel
  end
  object P4214: TPanel
  end
  object P4215: TPanel
  end
  object P4216: TPanel
  end
  object P4217: TPanel
  end
  object P4218: TPanel
  end
  object P4219: TPanel
  end
  object P4220: TPanel
  end
  object P4221: TPanel
  end
  object P4222: TPanel
  end
  object P4223: TPanel
  end
  object P4224: TPanel
  end
  object P4225: TPanel
  end
  object P4226: TPanel
  end
  object P4227: TPanel
  end
  object P4228: TPanel
  end
  object P4229: TPanel
  end
  object P4230: TPanel
  end
  object P4231: TPanel
  end
  object P4232: TPanel
  end
  object P4233: TPanel
  end
  object P4234: TPanel
  end
  object P4235: TPanel
  end
  object P4236: TPanel
  end
  object P4237: TPanel
  end
  object P4238: TPanel
  end
  object P4239: TPanel
  end
  object P4240: TPanel
  end
  object P4241: TPanel
  end
  object P4242: TPanel
  end
  object P4243: TPanel
  end
  object P4244: TPanel
  end
  object P4245: TPanel
  end
  object P4246: TPanel
  end
  object P4247: TPanel
  end
  object P4248: TPanel
  end
  object P4249: TPanel
  end
  object P4250: TPanel
  end
  object P4251: TPanel
  end
  object P4252: TPanel
  end
  object P4253: TPanel
  end
  object P4254: TPanel
  end
  object P4255: TPanel
  end
  object P4256: TPanel
  end
  object P4257: TPanel
  end
  object P4258: TPanel
  end
  object P4259: TPanel
  end
  object P4260: TPanel
  end
  object P4261: TPanel
  end
  object P4262: TPanel
  end
  object P4263: TPanel
  end
  object P4264: TPanel
  end
  object P4265: TPanel
  end
  object P4266: TPanel
  end
  object P4267: TPanel
  end
  object P4268: TPanel
  end
  object P4269: TPanel
  end
  object P4270: TPanel
  end
  object P4271: TPanel
  end
  object P4272: TPanel
  end
  object P4273: TPanel
  end
  object P4274: TPanel
  end
  object P4275: TPanel
  end
  object P4276: TPanel
  end
  object P4277: TPanel
  end
  object P4278: TPanel
  end
  object P4279: TPanel
  end
  object P4280: TPanel
  end
  object P4281: TPanel
  end
  object P4282: TPanel
  end
  object P4283: TPanel
  end
  object P4284: TPanel
  end
  object P4285: TPanel
  end
  object P4286: TPanel
  end
  object P4287: TPanel
  end
  object P4288: TPanel
  end
  object P4289: TPanel
  end
  object P4290: TPanel
  end
  object P4291: TPanel
  end
  object P4292: TPanel
  end
  object P4293: TPanel
  end
  object P4294: TPanel
  end
  object P4295: TPanel
  end
  object P4296: TPanel
  end
  object P4297: TPanel
  end
  object P4298: TPanel
  end
  object P4299: TPanel
  end
  object P4300: TPanel
  end
  object P4301: TPanel
  end
  object P4302: TPanel
  end
  object P4303: TPanel
  end
  object P4304: TPanel
  end
  object P4305: TPanel
  end
  object P4306: TPanel
  end
  object P4307: TPanel
  end
  object P4308: TPanel
  end
  object P4309: TPanel
  end
  object P4310: TPanel
  end
  object P4311: TPanel
  end
  object P4312: TPanel
  end
  object P4313: TPanel
  end
  object P4314: TPanel
  end
  object P4315: TPanel
  end
  object P4316: TPanel
  end
  object P4317: TPanel
  end
  object P4318: TPanel
  end
  object P4319: TPanel
  end
  object P4320: TPanel
  end
  object P4321: TPanel
  end
  object P4322: TPanel
  end
  object P4323: TPanel
  end
  object P4324: TPanel
  end
  object P4325: TPanel
  end
  object P4326: TPanel
  end
  object P4327: TPanel
  end
  object P4328: TPanel
  end
  object P4329: TPanel
  end
  object P4330: TPanel
  end
  object P4331: TPanel
  end
  object P4332: TPanel
  end
  object P4333: TPanel
  end
  object P4334: TPanel
  end
  object P4335: TPanel
  end
  object P4336: TPanel
  end
  object P4337: TPanel
  end
  object P4338: TPanel
  end
  object P4339: TPanel
  end
  object P4340: TPanel
  end
  object P4341: TPanel
  end
  object P4342: TPanel
  end
  object P4343: TPanel
  end
  object P4344: TPanel
  end
  object P4345: TPanel
  end
  object P4346: TPanel
  end
  object P4347: TPanel
  end
  object P4348: TPanel
  end
  object P4349: TPanel
  end
  object P4350: TPanel
  end
  object P4351: TPanel
  end
  object P4352: TPanel
  end
  object P4353: TPanel
  end
  object P4354: TPanel
  end
  object P4355: TPanel
  end
  object P4356: TPanel
  end
  object P4357: TPanel
  end
  object P4358: TPanel
  end
  object P4359: TPanel
  end
  object P4360: TPanel
  end
  object P4361: TPanel
  end
  object P4362: TPanel
  end
  object P4363: TPanel
  end
  object P4364: TPanel
  end
  object P4365: TPanel
  end
  object P4366: TPanel
  end
  object P4367: TPanel
  end
  object P4368: TPanel
  end
  object P4369: TPanel
  end
  object P4370: TPanel
  end
  object P4371: TPanel
  end
  object P4372: TPanel
  end
  object P4373: TPanel
  end
  object P4374: TPanel
  end
  object P4375: TPanel
  end
  object P4376: TPanel
  end
  object P4377: TPanel
  end
  object P4378: TPanel
  end
  object P4379: TPanel
  end
  object P4380: TPanel
  end
  object P4381: TPanel
  end
  object P4382: TPanel
  end
  object P4383: TPanel
  end
  object P4384: TPanel
  end
  object P4385: TPanel
  end
  object P4386: TPanel
  end
  object P4387: TPanel
  end
  object P4388: TPanel
  end
  object P4389: TPanel
  end
  object P4390: TPanel
  end
  object P4391: TPanel
  end
  object P4392: TPanel
  end
  object P4393: TPanel
  end
  object P4394: TPanel
  end
  object P4395: TPanel
  end
  object P4396: TPanel
  end
  object P4397: TPanel
  end
  object P4398: TPanel
  end
  object P4399: TPanel
  end
  object P4400: TPanel
  end
  object P4401: TPanel
  end
  object P4402: TPanel
  end
  object P4403: TPanel
  end
  object P4404: TPanel
  end
  object P4405: TPanel
  end
  object P4406: TPanel
  end
  object P4407: TPanel
  end
  object P4408: TPanel
  end
  object P4409: TPanel
  end
  object P4410: TPanel
  end
  object P4411: TPanel
  end
  object P4412: TPanel
  end
  object P4413: TPanel
  end
  object P4414: TPanel
  end
  object P4415: TPanel
  end
  object P4416: TPanel
  end
  object P4417: TPanel
  end
  object P4418: TPanel
  end
  object P4419: TPanel
  end
  object P4420: TPanel
  end
  object P4421: TPanel
  end
  object P4422: TPanel
  end
  object P4423: TPanel
  end
  object P4424: TPanel
  end
  object P4425: TPanel
  end
  object P4426: TPanel
  end
  object P4427: TPanel
  end
  object P4428: TPanel
  end
  object P4429: TPanel
  end
  object P4430: TPanel
  end
  object P4431: TPanel
  end
  object P4432: TPanel
  end
  object P4433: TPanel
  end
  object P4434: TPanel
  end
  object P4435: TPanel
  end
  object P4436: TPanel
  end
  object P4437: TPanel
  end
  object P4438: TPanel
  end
  object P4439: TPanel
  end
  object P4440: TPanel
  end
  object P4441: TPanel
  end
  object P4442: TPanel
  end
  object P4443: TPanel
  end
  object P4444: TPanel
  end
  object P4445: TPanel
  end
  object P4446: TPanel
  end
  object P4447: TPanel
  end
  object P4448: TPanel
  end
  object P4449: TPanel
  end
  object P4450: TPanel
  end
  object P4451: TPanel
  end
  object P4452: TPanel
  end
  object P4453: TPanel
  end
  object P4454: TPanel
  end
  object P4455: TPanel
  end
  object P4456: TPanel
  end
  object P4457: TPanel
  end
  object P4458: TPanel
  end
  object P4459: TPanel
  end
  object P4460: TPanel
  end
  object P4461: TPanel
  end
  object P4462: TPanel
  end
  object P4463: TPanel
  end
  object P4464: TPanel
  end
  object P4465: TPanel
  end
  object P4466: TPanel
  end
  object P4467: TPanel
  end
  object P4468: TPanel
  end
  object P4469: TPanel
  end
  object P4470: TPanel
  end
  object P4471: TPanel
  end
  object P4472: TPanel
  end
  object P4473: TPanel
  end
  object P4474: TPanel
  end
  object P4475: TPanel
  end
  object P4476: TPanel
  end
  object P4477: TPanel
  end
  object P4478: TPanel
  end
  object P4479: TPanel
  end
  object P4480: TPanel
  end
  object P4481: TPanel
  end
  object P4482: TPanel
  end
  object P4483: TPanel
  end
  object P4484: TPanel
  end
  object P4485: TPanel
  end
  object P4486: TPanel
  end
  object P4487: TPanel
  end
  object P4488: TPanel
  end
  object P4489: TPanel
  end
  object P4490: TPanel
  end
  object P4491: TPanel
  end
  object P4492: TPanel
  end
  object P4493: TPanel
  end
  object P4494: TPanel
  end
  object P4495: TPanel
  end
  object P4496: TPanel
  end
  object P4497: TPanel
  end
  object P4498: TPanel
  end
  object P4499: TPanel
  end
  object P4500: TPanel
  end
  object P4501: TPanel
  end
  object P4502: TPanel
  end
  object P4503: TPanel
  end
  object P4504: TPanel
  end
  object P4505: TPanel
  end
  object P4506: TPanel
  end
  object P4507: TPanel
  end
  object P4508: TPanel
  end
  object P4509: TPanel
  end
  object P4510: TPanel
  end
  object P4511: TPanel
  end
  object P4512: TPanel
  end
  object P4513: TPanel
  end
  object P4514: TPanel
  end
  object P4515: TPanel
  end
  object P4516: TPanel
  end
  object P4517: TPanel
  end
  object P4518: TPanel
  end
  object P4519: TPanel
  end
  object P4520: TPanel
  end
  object P4521: TPanel
  end
  object P4522: TPanel
  end
  object P4523: TPanel
  end
  object P4524: TPanel
  end
  object P4525: TPanel
  end
  object P4526: TPanel
  end
  object P4527: TPanel
  end
  object P4528: TPanel
  end
  object P4529: TPanel
  end
  object P4530: TPanel
  end
  object P4531: TPanel
  end
  object P4532: TPanel
  end
  object P4533: TPanel
  end
  object P4534: TPanel
  end
  object P4535: TPanel
  end
  object P4536: TPanel
  end
  object P4537: TPanel
  end
  object P4538: TPanel
  end
  object P4539: TPanel
  end
  object P4540: TPanel
  end
  object P4541: TPanel
  end
  object P4542: TPanel
  end
  object P4543: TPanel
  end
  object P4544: TPanel
  end
  object P4545: TPanel
  end
  object P4546: TPanel
  end
  object P4547: TPanel
  end
  object P4548: TPanel
  end
  object P4549: TPanel
  end
  object P4550: TPanel
  end
  object P4551: TPanel
  end
  object P4552: TPanel
  end
  object P4553: TPanel
  end
  object P4554: TPanel
  end
  object P4555: TPanel
  end
  object P4556: TPanel
  end
  object P4557: TPanel
  end
  object P4558: TPanel
  end
  object P4559: TPanel
  end
  object P4560: TPanel
  end
  object P4561: TPanel
  end
  object P4562: TPanel
  end
  object P4563: TPanel
  end
  object P4564: TPanel
  end
  object P4565: TPanel
  end
  object P4566: TPanel
  end
  object P4567: TPanel
  end
  object P4568: TPanel
  end
  object P4569: TPanel
  end
  object P4570: TPanel
  end
  object P4571: TPanel
  end
  object P4572: TPanel
  end
  object P4573: TPanel
  end
  object P4574: TPanel
  end
  object P4575: TPanel
  end
  object P4576: TPanel
  end
  object P4577: TPanel
  end
  object P4578: TPanel
  end
  object P4579: TPanel
  end
  object P4580: TPanel
  end
  object P4581: TPanel
  end
  object P4582: TPanel
  end
  object P4583: TPanel
  end
  object P4584: TPanel
  end
  object P4585: TPanel
  end
  object P4586: TPanel
  end
  object P4587: TPanel
  end
  object P4588: TPanel
  end
  object P4589: TPanel
  end
  object P4590: TPanel
  end
  object P4591: TPanel
  end
  object P4592: TPanel
  end
  object P4593: TPanel
  end
  object P4594: TPanel
  end
  object P4595: TPanel
  end
  object P4596: TPanel
  end
  object P4597: TPanel
  end
  object P4598: TPanel
  end
  object P4599: TPanel
  end
  object P4600: TPanel
  end
  object P4601: TPanel
  end
  object P4602: TPanel
  end
  object P4603: TPanel
  end
  object P4604: TPanel
  end
  object P4605: TPanel
  end
  object P4606: TPanel
  end
  object P4607: TPanel
  end
  object P4608: TPanel
  end
  object P4609: TPanel
  end
  object P4610: TPanel
  end
  object P4611: TPanel
  end
  object P4612: TPanel
  end
  object P4613: TPanel
  end
  object P4614: TPanel
  end
  object P4615: TPanel
  end
  object P4616: TPanel
  end
  object P4617: TPanel
  end
  object P4618: TPanel
  end
  object P4619: TPanel
  end
  object P4620: TPanel
  end
  object P4621: TPanel
  end
  object P4622: TPanel
  end
  object P4623: TPanel
  end
  object P4624: TPanel
  end
  object P4625: TPanel
  end
  object P4626: TPanel
  end
  object P4627: TPanel
  end
  object P4628: TPanel
  end
  object P4629: TPanel
  end
  object P4630: TPanel
  end
  object P4631: TPanel
  end
  object P4632: TPanel
  end
  object P4633: TPanel
  end
  object P4634: TPanel
  end
  object P4635: TPanel
  end
  object P4636: TPanel
  end
  object P4637: TPanel
  end
  object P4638: TPanel
  end
  object P4639: TPanel
  end
  object P4640: TPanel
  end
  object P4641: TPanel
  end
  object P4642: TPanel
  end
  object P4643: TPanel
  end
  object P4644: TPanel
  end
  object P4645: TPanel
  end
  object P4646: TPanel
  end
  object P4647: TPanel
  end
  object P4648: TPanel
  end
  object P4649: TPanel
  end
  object P4650: TPanel
  end
  object P4651: TPanel
  end
  object P4652: TPanel
  end
  object P4653: TPanel
  end
  object P4654: TPanel
  end
  object P4655: TPanel
  end
  object P4656: TPanel
  end
  object P4657: TPanel
  end
  object P4658: TPanel
  end
  object P4659: TPanel
  end
  object P4660: TPanel
  end
  object P4661: TPanel
  end
  object P4662: TPanel
  end
  object P4663: TPanel
  end
  object P4664: TPanel
  end
  object P4665: TPanel
  end
  object P4666: TPanel
  end
  object P4667: TPanel
  end
  object P4668: TPanel
  end
  object P4669: TPanel
  end
  object P4670: TPanel
  end
  object P4671: TPanel
  end
  object P4672: TPanel
  end
  object P4673: TPanel
  end
  object P4674: TPanel
  end
  object P4675: TPanel
  end
  object P4676: TPanel
  end
  object P4677: TPanel
  end
  object P4678: TPanel
  end
  object P4679: TPanel
  end
  object P4680: TPanel
  end
  object P4681: TPanel
  end
  object P4682: TPanel
  end
  object P4683: TPanel
  end
  object P4684: TPanel
  end
  object P4685: TPanel
  end
  object P4686: TPanel
  end
  object P4687: TPanel
  end
  object P4688: TPanel
  end
  object P4689: TPanel
  end
  object P4690: TPanel
  end
  object P4691: TPanel
  end
  object P4692: TPanel
  end
  object P4693: TPanel
  end
  object P4694: TPanel
  end
  object P4695: TPanel
  end
  object P4696: TPanel
  end
  object P4697: TPanel
  end
  object P4698: TPanel
  end
  object P4699: TPanel
  end
  object P4700: TPanel
  end
  object P4701: TPanel
  end
  object P4702: TPanel
  end
  object P4703: TPanel
  end
  object P4704: TPanel
  end
  object P4705: TPanel
  end
  object P4706: TPanel
  end
  object P4707: TPanel
  end
  object P4708: TPanel
  end
  object P4709: TPanel
  end
  object P4710: TPanel
  end
  object P4711: TPanel
  end
  object P4712: TPanel
  end
  object P4713: TPanel
  end
  object P4714: TPanel
  end
  object P4715: TPanel
  end
  object P4716: TPanel
  end
  object P4717: TPanel
  end
  object P4718: TPanel
  end
  object P4719: TPanel
  end
  object P4720: TPanel
  end
  object P4721: TPanel
  end
  object P4722: TPanel
  end
  object P4723: TPanel
  end
  object P4724: TPanel
  end
  object P4725: TPanel
  end
  object P4726: TPanel
  end
  object P4727: TPanel
  end
  object P4728: TPanel
  end
  object P4729: TPanel
  end
  object P4730: TPanel
  end
  object P4731: TPanel
  end
  object P4732: TPanel
  end
  object P4733: TPanel
  end
  object P4734: TPanel
  end
  object P4735: TPanel
  end
  object P4736: TPanel
  end
  object P4737: TPanel
  end
  object P4738: TPanel
  end
  object P4739: TPanel
  end
  object P4740: TPanel
  end
  object P4741: TPanel
  end
  object P4742: TPanel
  end
  object P4743: TPanel
  end
  object P4744: TPanel
  end
  object P4745: TPanel
  end
  object P4746: TPanel
  end
  object P4747: TPanel
  end
  object P4748: TPanel
  end
  object P4749: TPanel
  end
  object P4750: TPanel
  end
  object P4751: TPanel
  end
  object P4752: TPanel
  end
  object P4753: TPanel
  end
  object P4754: TPanel
  end
  object P4755: TPanel
  end
  object P4756: TPanel
  end
  object P4757: TPanel
  end
  object P4758: TPanel
  end
  object P4759: TPanel
  end
  object P4760: TPanel
  end
  object P4761: TPanel
  end
  object P4762: TPanel
  end
  object P4763: TPanel
  end
  object P4764: TPanel
  end
  object P4765: TPanel
  end
  object P4766: TPanel
  end
  object P4767: TPanel
  end
  object P4768: TPanel
  end
  object P4769: TPanel
  end
  object P4770: TPanel
  end
  object P4771: TPanel
  end
  object P4772: TPanel
  end
  object P4773: TPanel
  end
  object P4774: TPanel
  end
  object P4775: TPanel
  end
  object P4776: TPanel
  end
  object P4777: TPanel
  end
  object P4778: TPanel
  end
  object P4779: TPanel
  end
  object P4780: TPanel
  end
  object P4781: TPanel
  end
  object P4782: TPanel
  end
  object P4783: TPanel
  end
  object P4784: TPanel
  end
  object P4785: TPanel
  end
  object P4786: TPanel
  end
  object P4787: TPanel
  end
  object P4788: TPanel
  end
  object P4789: TPanel
  end
  object P4790: TPanel
  end
  object P4791: TPanel
  end
  object P4792: TPanel
  end
  object P4793: TPanel
  end
  object P4794: TPanel
  end
  object P4795: TPanel
  end
  object P4796: TPanel
  end
  object P4797: TPanel
  end
  object P4798: TPanel
  end
  object P4799: TPanel
  end
  object P4800: TPanel
  end
  object P4801: TPanel
  end
  object P4802: TPanel
  end
  object P4803: TPanel
  end
  object P4804: TPanel
  end
  object P4805: TPanel
  end
  object P4806: TPanel
  end
  object P4807: TPanel
  end
  object P4808: TPanel
  end
  object P4809: TPanel
  end
  object P4810: TPanel
  end
  object P4811: TPanel
  end
  object P4812: TPanel
  end
  object P4813: TPanel
  end
  object P4814: TPanel
  end
  object P4815: TPanel
  end
  object P4816: TPanel
  end
  object P4817: TPanel
  end
  object P4818: TPanel
  end
  object P4819: TPanel
  end
  object P4820: TPanel
  end
  object P4821: TPanel
  end
  object P4822: TPanel
  end
  object P4823: TPanel
  end
  object P4824: TPanel
  end
  object P4825: TPanel
  end
  object P4826: TPanel
  end
  object P4827: TPanel
  end
  object P4828: TPanel
  end
  object P4829: TPanel
  end
  object P4830: TPanel
  end
  object P4831: TPanel
  end
  object P4832: TPanel
  end
  object P4833: TPanel
  end
  object P4834: TPanel
  end
  object P4835: TPanel
  end
  object P4836: TPanel
  end
  object P4837: TPanel
  end
  object P4838: TPanel
  end
  object P4839: TPanel
  end
  object P4840: TPanel
  end
  object P4841: TPanel
  end
  object P4842: TPanel
  end
  object P4843: TPanel
  end
  object P4844: TPanel
  end
  object P4845: TPanel
  end
  object P4846: TPanel
  end
  object P4847: TPanel
  end
  object P4848: TPanel
  end
  object P4849: TPanel
  end
  object P4850: TPanel
  end
  object P4851: TPanel
  end
  object P4852: TPanel
  end
  object P4853: TPanel
  end
  object P4854: TPanel
  end
  object P4855: TPanel
  end
  object P4856: TPanel
  end
  object P4857: TPanel
  end
  object P4858: TPanel
  end
  object P4859: TPanel
  end
  object P4860: TPanel
  end
  object P4861: TPanel
  end
  object P4862: TPanel
  end
  object P4863: TPanel
  end
  object P4864: TPanel
  end
  object P4865: TPanel
  end
  object P4866: TPanel
  end
  object P4867: TPanel
  end
  object P4868: TPanel
  end
  object P4869: TPanel
  end
  object P4870: TPanel
  end
  object P4871: TPanel
  end
  object P4872: TPanel
  end
  object P4873: TPanel
  end
  object P4874: TPanel
  end
  object P4875: TPanel
  end
  object P4876: TPanel
  end
  object P4877: TPanel
  end
  object P4878: TPanel
  end
  object P4879: TPanel
  end
  object P4880: TPanel
  end
  object P4881: TPanel
  end
  object P4882: TPanel
  end
  object P4883: TPanel
  end
  object P4884: TPanel
  end
  object P4885: TPanel
  end
  object P4886: TPanel
  end
  object P4887: TPanel
  end
  object P4888: TPanel
  end
  object P4889: TPanel
  end
  object P4890: TPanel
  end
  object P4891: TPanel
  end
  object P4892: TPanel
  end
  object P4893: TPanel
  end
  object P4894: TPanel
  end
  object P4895: TPanel
  end
  object P4896: TPanel
  end
  object P4897: TPanel
  end
  object P4898: TPanel
  end
  object P4899: TPanel
  end
  object P4900: TPanel
  end
  object P4901: TPanel
  end
  object P4902: TPanel
  end
  object P4903: TPanel
  end
  object P4904: TPanel
  end
  object P4905: TPanel
  end
  object P4906: TPanel
  end
  object P4907: TPanel
  end
  object P4908: TPanel
  end
  object P4909: TPanel
  end
  object P4910: TPanel
  end
  object P4911: TPanel
  end
  object P4912: TPanel
  end
  object P4913: TPanel
  end
  object P4914: TPanel
  end
  object P4915: TPanel
  end
  object P4916: TPanel
  end
  object P4917: TPanel
  end
  object P4918: TPanel
  end
  object P4919: TPanel
  end
  object P4920: TPanel
  end
  object P4921: TPanel
  end
  object P4922: TPanel
  end
  object P4923: TPanel
  end
  object P4924: TPanel
  end
  object P4925: TPanel
  end
  object P4926: TPanel
  end
  object P4927: TPanel
  end
  object P4928: TPanel
  end
  object P4929: TPanel
  end
  object P4930: TPanel
  end
  object P4931: TPanel
  end
  object P4932: TPanel
  end
  object P4933: TPanel
  end
  object P4934: TPanel
  end
  object P4935: TPanel
  end
  object P4936: TPanel
  end
  object P4937: TPanel
  end
  object P4938: TPanel
  end
  object P4939: TPanel
  end
  object P4940: TPanel
  end
  object P4941: TPanel
  end
  object P4942: TPanel
  end
  object P4943: TPanel
  end
  object P4944: TPanel
  end
  object P4945: TPanel
  end
  object P4946: TPanel
  end
  object P4947: TPanel
  end
  object P4948: TPanel
  end
  object P4949: TPanel
  end
  object P4950: TPanel
  end
  object P4951: TPanel
  end
  object P4952: TPanel
  end
  object P4953: TPanel
  end
  object P4954: TPanel
  end
  object P4955: TPanel
  end
  object P4956: TPanel
  end
  object P4957: TPanel
  end
  object P4958: TPanel
  end
  object P4959: TPanel
  end
  object P4960: TPanel
  end
  object P4961: TPanel
  end
  object P4962: TPanel
  end
  object P4963: TPanel
  end
  object P4964: TPanel
  end
  object P4965: TPanel
  end
  object P4966: TPanel
  end
  object P4967: TPanel
  end
  object P4968: TPanel
  end
  object P4969: TPanel
  end
  object P4970: TPanel
  end
  object P4971: TPanel
  end
  object P4972: TPanel
  end
  object P4973: TPanel
  end
  object P4974: TPanel
  end
  object P4975: TPanel
  end
  object P4976: TPanel
  end
  object P4977: TPanel
  end
  object P4978: TPanel
  end
  object P4979: TPanel
  end
  object P4980: TPanel
  end
  object P4981: TPanel
  end
  object P4982: TPanel
  end
  object P4983: TPanel
  end
  object P4984: TPanel
  end
  object P4985: TPanel
  end
  object P4986: TPanel
  end
  object P4987: TPanel
  end
  object P4988: TPanel
  end
  object P4989: TPanel
  end
  object P4990: TPanel
  end
  object P4991: TPanel
  end
  object P4992: TPanel
  end
  object P4993: TPanel
  end
  object P4994: TPanel
  end
  object P4995: TPanel
  end
  object P4996: TPanel
  end
  object P4997: TPanel
  end
  object P4998: TPanel
  end
  object P4999: TPanel
  end
  object P5000: TPanel
  end
  object P5001: TPanel
  end
  object P5002: TPanel
  end
  object P5003: TPanel
  end
  object P5004: TPanel
  end
  object P5005: TPanel
  end
  object P5006: TPanel
  end
  object P5007: TPanel
  end
  object P5008: TPanel
  end
  object P5009: TPanel
  end
  object P5010: TPanel
  end
  object P5011: TPanel
  end
  object P5012: TPanel
  end
  object P5013: TPanel
  end
  object P5014: TPanel
  end
  object P5015: TPanel
  end
  object P5016: TPanel
  end
  object P5017: TPanel
  end
  object P5018: TPanel
  end
  object P5019: TPanel
  end
  object P5020: TPanel
  end
  object P5021: TPanel
  end
  object P5022: TPanel
  end
  object P5023: TPanel
  end
  object P5024: TPanel
  end
  object P5025: TPanel
  end
  object P5026: TPanel
  end
  object P5027: TPanel
  end
  object P5028: TPanel
  end
  object P5029: TPanel
  end
  object P5030: TPanel
  end
  object P5031: TPanel
  end
  object P5032: TPanel
  end
  object P5033: TPanel
  end
  object P5034: TPanel
  end
  object P5035: TPanel
  end
  object P5036: TPanel
  end
  object P5037: TPanel
  end
  object P5038: TPanel
  end
  object P5039: TPanel
  end
  object P5040: TPanel
  end
  object P5041: TPanel
  end
  object P5042: TPanel
  end
  object P5043: TPanel
  end
  object P5044: TPanel
  end
  object P5045: TPanel
  end
  object P5046: TPanel
  end
  object P5047: TPanel
  end
  object P5048: TPanel
  end
  object P5049: TPanel
  end
  object P5050: TPanel
  end
  object P5051: TPanel
  end
  object P5052: TPanel
  end
  object P5053: TPanel
  end
  object P5054: TPanel
  end
  object P5055: TPanel
  end
  object P5056: TPanel
  end
  object P5057: TPanel
  end
  object P5058: TPanel
  end
  object P5059: TPanel
  end
  object P5060: TPanel
  end
  object P5061: TPanel
  end
  object P5062: TPanel
  end
  object P5063: TPanel
  end
  object P5064: TPanel
  end
  object P5065: TPanel
  end
  object P5066: TPanel
  end
  object P5067: TPanel
  end
  object P5068: TPanel
  end
  object P5069: TPanel
  end
  object P5070: TPanel
  end
  object P5071: TPanel
  end
  object P5072: TPanel
  end
  object P5073: TPanel
  end
  object P5074: TPanel
  end
  object P5075: TPanel
  end
  object P5076: TPanel
  end
  object P5077: TPanel
  end
  object P5078: TPanel
  end
  object P5079: TPanel
  end
  object P5080: TPanel
  end
  object P5081: TPanel
  end
  object P5082: TPanel
  end
  object P5083: TPanel
  end
  object P5084: TPanel
  end
  object P5085: TPanel
  end
  object P5086: TPanel
  end
  object P5087: TPanel
  end
  object P5088: TPanel
  end
  object P5089: TPanel
  end
  object P5090: TPanel
  end
  object P5091: TPanel
  end
  object P5092: TPanel
  end
  object P5093: TPanel
  end
  object P5094: TPanel
  end
  object P5095: TPanel
  end
  object P5096: TPanel
  end
  object P5097: TPanel
  end
  object P5098: TPanel
  end
  object P5099: TPanel
  end
  object P5100: TPanel
  end
  object P5101: TPanel
  end
  object P5102: TPanel
  end
  object P5103: TPanel
  end
  object P5104: TPanel
  end
  object P5105: TPanel
  end
  object P5106: TPanel
  end
  object P5107: TPanel
  end
  object P5108: TPanel
  end
  object P5109: TPanel
  end
  object P5110: TPanel
  end
  object P5111: TPanel
  end
  object P5112: TPanel
  end
  object P5113: TPanel
  end
  object P5114: TPanel
  end
  object P5115: TPanel
  end
  object P5116: TPanel
  end
  object P5117: TPanel
  end
  object P5118: TPanel
  end
  object P5119: TPanel
  end
  object P5120: TPanel
  end
  object P5121: TPanel
  end
  object P5122: TPanel
  end
  object P5123: TPanel
  end
  object P5124: TPanel
  end
  object P5125: TPanel
  end
  object P5126: TPanel
  end
  object P5127: TPanel
  end
  object P5128: TPanel
  end
  object P5129: TPanel
  end
  object P5130: TPanel
  end
  object P5131: TPanel
  end
  object P5132: TPanel
  end
  object P5133: TPanel
  end
  object P5134: TPanel
  end
  object P5135: TPanel
  end
  object P5136: TPanel
  end
  object P5137: TPanel
  end
  object P5138: TPanel
  end
  object P5139: TPanel
  end
  object P5140: TPanel
  end
  object P5141: TPanel
  end
  object P5142: TPanel
  end
  object P5143: TPanel
  end
  object P5144: TPanel
  end
  object P5145: TPanel
  end
  object P5146: TPanel
  end
  object P5147: TPanel
  end
  object P5148: TPanel
  end
  object P5149: TPanel
  end
  object P5150: TPanel
  end
  object P5151: TPanel
  end
  object P5152: TPanel
  end
  object P5153: TPanel
  end
  object P5154: TPanel
  end
  object P5155: TPanel
  end
  object P5156: TPanel
  end
  object P5157: TPanel
  end
  object P5158: TPanel
  end
  object P5159: TPanel
  end
  object P5160: TPanel
  end
  object P5161: TPanel
  end
  object P5162: TPanel
  end
  object P5163: TPanel
  end
  object P5164: TPanel
  end
  object P5165: TPanel
  end
  object P5166: TPanel
  end
  object P5167: TPanel
  end
  object P5168: TPanel
  end
  object P5169: TPanel
  end
  object P5170: TPanel
  end
  object P5171: TPanel
  end
  object P5172: TPanel
  end
  object P5173: TPanel
  end
  object P5174: TPanel
  end
  object P5175: TPanel
  end
  object P5176: TPanel
  end
  object P5177: TPanel
  end
  object P5178: TPanel
  end
  object P5179: TPanel
  end
  object P5180: TPanel
  end
  object P5181: TPanel
  end
  object P5182: TPanel
  end
  object P5183: TPanel
  end
  object P5184: TPanel
  end
  object P5185: TPanel
  end
  object P5186: TPanel
  end
  object P5187: TPanel
  end
  object P5188: TPanel
  end
  object P5189: TPanel
  end
  object P5190: TPanel
  end
  object P5191: TPanel
  end
  object P5192: TPanel
  end
  object P5193: TPanel
  end
  object P5194: TPanel
  end
  object P5195: TPanel
  end
  object P5196: TPanel
  end
  object P5197: TPanel
  end
  object P5198: TPanel
  end
  object P5199: TPanel
  end
  object P5200: TPanel
  end
  object P5201: TPanel
  end
  object P5202: TPanel
  end
  object P5203: TPanel
  end
  object P5204: TPanel
  end
  object P5205: TPanel
  end
  object P5206: TPanel
  end
  object P5207: TPanel
  end
  object P5208: TPanel
  end
  object P5209: TPanel
  end
  object P5210: TPanel
  end
  object P5211: TPanel
  end
  object P5212: TPanel
  end
  object P5213: TPanel
  end
  object P5214: TPanel
  end
  object P5215: TPanel
  end
  object P5216: TPanel
  end
  object P5217: TPanel
  end
  object P5218: TPanel
  end
  object P5219: TPanel
  end
  object P5220: TPanel
  end
  object P5221: TPanel
  end
  object P5222: TPanel
  end
  object P5223: TPanel
  end
  object P5224: TPanel
  end
  object P5225: TPanel
  end
  object P5226: TPanel
  end
  object P5227: TPanel
  end
  object P5228: TPanel
  end
  object P5229: TPanel
  end
  object P5230: TPanel
  end
  object P5231: TPanel
  end
  object P5232: TPanel
  end
  object P5233: TPanel
  end
  object P5234: TPanel
  end
  object P5235: TPanel
  end
  object P5236: TPanel
  end
  object P5237: TPanel
  end
  object P5238: TPanel
  end
  object P5239: TPanel
  end
  object P5240: TPanel
  end
  object P5241: TPanel
  end
  object P5242: TPanel
  end
  object P5243: TPanel
  end
  object P5244: TPanel
  end
  object P5245: TPanel
  end
  object P5246: TPanel
  end
  object P5247: TPanel
  end
  object P5248: TPanel
  end
  object P5249: TPanel
  end
  object P5250: TPanel
  end
  object P5251: TPanel
  end
  object P5252: TPanel
  end
  object P5253: TPanel
  end
  object P5254: TPanel
  end
  object P5255: TPanel
  end
  object P5256: TPanel
  end
  object P5257: TPanel
  end
  object P5258: TPanel
  end
  object P5259: TPanel
  end
  object P5260: TPanel
  end
  object P5261: TPanel
  end
  object P5262: TPanel
  end
  object P5263: TPanel
  end
  object P5264: TPanel
  end
  object P5265: TPanel
  end
  object P5266: TPanel
  end
  object P5267: TPanel
  end
  object P5268: TPanel
  end
  object P5269: TPanel
  end
  object P5270: TPanel
  end
  object P5271: TPanel
  end
  object P5272: TPanel
  end
  object P5273: TPanel
  end
  object P5274: TPanel
  end
  object P5275: TPanel
  end
  object P5276: TPanel
  end
  object P5277: TPanel
  end
  object P5278: TPanel
  end
  object P5279: TPanel
  end
  object P5280: TPanel
  end
  object P5281: TPanel
  end
  object P5282: TPanel
  end
  object P5283: TPanel
  end
  object P5284: TPanel
  end
  object P5285: TPanel
  end
  object P5286: TPanel
  end
  object P5287: TPanel
  end
  object P5288: TPanel
  end
  object P5289: TPanel
  end
  object P5290: TPanel
  end
  object P5291: TPanel
  end
  object P5292: TPanel
  end
  object P5293: TPanel
  end
  object P5294: TPanel
  end
  object P5295: TPanel
  end
  object P5296: TPanel
  end
  object P5297: TPanel
  end
  object P5298: TPanel
  end
  object P5299: TPanel
  end
  object P5300: TPanel
  end
  object P5301: TPanel
  end
  object P5302: TPanel
  end
  object P5303: TPanel
  end
  object P5304: TPanel
  end
  object P5305: TPanel
  end
  object P5306: TPanel
  end
  object P5307: TPanel
  end
  object P5308: TPanel
  end
  object P5309: TPanel
  end
  object P5310: TPanel
  end
  object P5311: TPanel
  end
  object P5312: TPanel
  end
  object P5313: TPanel
  end
  object P5314: TPanel
  end
  object P5315: TPanel
  end
  object P5316: TPanel
  end
  object P5317: TPanel
  end
  object P5318: TPanel
  end
  object P5319: TPanel
  end
  object P5320: TPanel
  end
  object P5321: TPanel
  end
  object P5322: TPanel
  end
  object P5323: TPanel
  end
  object P5324: TPanel
  end
  object P5325: TPanel
  end
  object P5326: TPanel
  end
  object P5327: TPanel
  end
  object P5328: TPanel
  end
  object P5329: TPanel
  end
  object P5330: TPanel
  end
  object P5331: TPanel
  end
  object P5332: TPanel
  end
  object P5333: TPanel
  end
  object P5334: TPanel
  end
  object P5335: TPanel
  end
  object P5336: TPanel
  end
  object P5337: TPanel
  end
  object P5338: TPanel
  end
  object P5339: TPanel
  end
  object P5340: TPanel
  end
  object P5341: TPanel
  end
  object P5342: TPanel
  end
  object P5343: TPanel
  end
  object P5344: TPanel
  end
  object P5345: TPanel
  end
  object P5346: TPanel
  end
  object P5347: TPanel
  end
  object P5348: TPanel
  end
  object P5349: TPanel
  end
  object P5350: TPanel
  end
  object P5351: TPanel
  end
  object P5352: TPanel
  end
  object P5353: TPanel
  end
  object P5354: TPanel
  end
  object P5355: TPanel
  end
  object P5356: TPanel
  end
  object P5357: TPanel
  end
  object P5358: TPanel
  end
  object P5359: TPanel
  end
  object P5360: TPanel
  end
  object P5361: TPanel
  end
  object P5362: TPanel
  end
  object P5363: TPanel
  end
  object P5364: TPanel
  end
  object P5365: TPanel
  end
  object P5366: TPanel
  end
  object P5367: TPanel
  end
  object P5368: TPanel
  end
  object P5369: TPanel
  end
  object P5370: TPanel
  end
  object P5371: TPanel
  end
  object P5372: TPanel
  end
  object P5373: TPanel
  end
  object P5374: TPanel
  end
  object P5375: TPanel
  end
  object P5376: TPanel
  end
  object P5377: TPanel
  end
  object P5378: TPanel
  end
  object P5379: TPanel
  end
  object P5380: TPanel
  end
  object P5381: TPanel
  end
  object P5382: TPanel
  end
  object P5383: TPanel
  end
  object P5384: TPanel
  end
  object P5385: TPanel
  end
  object P5386: TPanel
  end
  object P5387: TPanel
  end
  object P5388: TPanel
  end
  object P5389: TPanel
  end
  object P5390: TPanel
  end
  object P5391: TPanel
  end
  object P5392: TPanel
  end
  object P5393: TPanel
  end
  object P5394: TPanel
  end
  object P5395: TPanel
  end
  object P5396: TPanel
  end
  object P5397: TPanel
  end
  object P5398: TPanel
  end
  object P5399: TPanel
  end
  object P5400: TPanel
  end
  object P5401: TPanel
  end
  object P5402: TPanel
  end
  object P5403: TPanel
  end
  object P5404: TPanel
  end
  object P5405: TPanel
  end
  object P5406: TPanel
  end
  object P5407: TPanel
  end
  object P5408: TPanel
  end
  object P5409: TPanel
  end
  object P5410: TPanel
  end
  object P5411: TPanel
  end
  object P5412: TPanel
  end
  object P5413: TPanel
  end
  object P5414: TPanel
  end
  object P5415: TPanel
  end
  object P5416: TPanel
  end
  object P5417: TPanel
  end
  object P5418: TPanel
  end
  object P5419: TPanel
  end
  object P5420: TPanel
  end
  object P5421: TPanel
  end
  object P5422: TPanel
  end
  object P5423: TPanel
  end
  object P5424: TPanel
  end
  object P5425: TPanel
  end
  object P5426: TPanel
  end
  object P5427: TPanel
  end
  object P5428: TPanel
  end
  object P5429: TPanel
  end
  object P5430: TPanel
  end
  object P5431: TPanel
  end
  object P5432: TPanel
  end
  object P5433: TPanel
  end
  object P5434: TPanel
  end
  object P5435: TPanel
  end
  object P5436: TPanel
  end
  object P5437: TPanel
  end
  object P5438: TPanel
  end
  object P5439: TPanel
  end
  object P5440: TPanel
  end
  object P5441: TPanel
  end
  object P5442: TPanel
  end
  object P5443: TPanel
  end
  object P5444: TPanel
  end
  object P5445: TPanel
  end
  object P5446: TPanel
  end
  object P5447: TPanel
  end
  object P5448: TPanel
  end
  object P5449: TPanel
  end
  object P5450: TPanel
  end
  object P5451: TPanel
  end
  object P5452: TPanel
  end
  object P5453: TPanel
  end
  object P5454: TPanel
  end
  object P5455: TPanel
  end
  object P5456: TPanel
  end
  object P5457: TPanel
  end
  object P5458: TPanel
  end
  object P5459: TPanel
  end
  object P5460: TPanel
  end
  object P5461: TPanel
  end
  object P5462: TPanel
  end
  object P5463: TPanel
  end
  object P5464: TPanel
  end
  object P5465: TPanel
  end
  object P5466: TPanel
  end
  object P5467: TPanel
  end
  object P5468: TPanel
  end
  object P5469: TPanel
  end
  object P5470: TPanel
  end
  object P5471: TPanel
  end
  object P5472: TPanel
  end
  object P5473: TPanel
  end
  object P5474: TPanel
  end
  object P5475: TPanel
  end
  object P5476: TPanel
  end
  object P5477: TPanel
  end
  object P5478: TPanel
  end
  object P5479: TPanel
  end
  object P5480: TPanel
  end
  object P5481: TPanel
  end
  object P5482: TPanel
  end
  object P5483: TPanel
  end
  object P5484: TPanel
  end
  object P5485: TPanel
  end
  object P5486: TPanel
  end
  object P5487: TPanel
  end
  object P5488: TPanel
  end
  object P5489: TPanel
  end
  object P5490: TPanel
  end
  object P5491: TPanel
  end
  object P5492: TPanel
  end
  object P5493: TPanel
  end
  object P5494: TPanel
  end
  object P5495: TPanel
  end
  object P5496: TPanel
  end
  object P5497: TPanel
  end
  object P5498: TPanel
  end
  object P5499: TPanel
  end
  object P5500: TPanel
  end
  object P5501: TPanel
  end
  object P5502: TPanel
  end
  object P5503: TPanel
  end
  object P5504: TPanel
  end
  object P5505: TPanel
  end
  object P5506: TPanel
  end
  object P5507: TPanel
  end
  object P5508: TPanel
  end
  object P5509: TPanel
  end
  object P5510: TPanel
  end
  object P5511: TPanel
  end
  object P5512: TPanel
  end
  object P5513: TPanel
  end
  object P5514: TPanel
  end
  object P5515: TPanel
  end
  object P5516: TPanel
  end
  object P5517: TPanel
  end
  object P5518: TPanel
  end
  object P5519: TPanel
  end
  object P5520: TPanel
  end
  object P5521: TPanel
  end
  object P5522: TPanel
  end
  object P5523: TPanel
  end
  object P5524: TPanel
  end
  object P5525: TPanel
  end
  object P5526: TPanel
  end
  object P5527: TPanel
  end
  object P5528: TPanel
  end
  object P5529: TPanel
  end
  object P5530: TPanel
  end
  object P5531: TPanel
  end
  object P5532: TPanel
  end
  object P5533: TPanel
  end
  object P5534: TPanel
  end
  object P5535: TPanel
  end
  object P5536: TPanel
  end
  object P5537: TPanel
  end
  object P5538: TPanel
  end
  object P5539: TPanel
  end
  object P5540: TPanel
  end
  object P5541: TPanel
  end
  object P5542: TPanel
  end
  object P5543: TPanel
  end
  object P5544: TPanel
  end
  object P5545: TPanel
  end
  object P5546: TPanel
  end
  object P5547: TPanel
  end
  object P5548: TPanel
  end
  object P5549: TPanel
  end
  object P5550: TPanel
  end
  object P5551: TPanel
  end
  object P5552: TPanel
  end
  object P5553: TPanel
  end
  object P5554: TPanel
  end
  object P5555: TPanel
  end
  object P5556: TPanel
  end
  object P5557: TPanel
  end
  object P5558: TPanel
  end
  object P5559: TPanel
  end
  object P5560: TPanel
  end
  object P5561: TPanel
  end
  object P5562: TPanel
  end
  object P5563: TPanel
  end
  object P5564: TPanel
  end
  object P5565: TPanel
  end
  object P5566: TPanel
  end
  object P5567: TPanel
  end
  object P5568: TPanel
  end
  object P5569: TPanel
  end
  object P5570: TPanel
  end
  object P5571: TPanel
  end
  object P5572: TPanel
  end
  object P5573: TPanel
  end
  object P5574: TPanel
  end
  object P5575: TPanel
  end
  object P5576: TPanel
  end
  object P5577: TPanel
  end
  object P5578: TPanel
  end
  object P5579: TPanel
  end
  object P5580: TPanel
  end
  object P5581: TPanel
  end
  object P5582: TPanel
  end
  object P5583: TPanel
  end
  object P5584: TPanel
  end
  object P5585: TPanel
  end
  object P5586: TPanel
  end
  object P5587: TPanel
  end
  object P5588: TPanel
  end
  object P5589: TPanel
  end
  object P5590: TPanel
  end
  object P5591: TPanel
  end
  object P5592: TPanel
  end
  object P5593: TPanel
  end
  object P5594: TPanel
  end
  object P5595: TPanel
  end
  object P5596: TPanel
  end
  object P5597: TPanel
  end
  object P5598: TPanel
  end
  object P5599: TPanel
  end
  object P5600: TPanel
  end
  object P5601: TPanel
  end
  object P5602: TPanel
  end
  object P5603: TPanel
  end
  object P5604: TPanel
  end
  object P5605: TPanel
  end
  object P5606: TPanel
  end
  object P5607: TPanel
  end
  object P5608: TPanel
  end
  object P5609: TPanel
  end
  object P5610: TPanel
  end
  object P5611: TPanel
  end
  object P5612: TPanel
  end
  object P5613: TPanel
  end
  object P5614: TPanel
  end
  object P5615: TPanel
  end
  object P5616: TPanel
  end
  object P5617: TPanel
  end
  object P5618: TPanel
  end
  object P5619: TPanel
  end
  object P5620: TPanel
  end
  object P5621: TPanel
  end
  object P5622: TPanel
  end
  object P5623: TPanel
  end
  object P5624: TPanel
  end
  object P5625: TPanel
  end
  object P5626: TPanel
  end
  object P5627: TPanel
  end
  object P5628: TPanel
  end
  object P5629: TPanel
  end
  object P5630: TPanel
  end
  object P5631: TPanel
  end
  object P5632: TPanel
  end
  object P5633: TPanel
  end
  object P5634: TPanel
  end
  object P5635: TPanel
  end
  object P5636: TPanel
  end
  object P5637: TPanel
  end
  object P5638: TPanel
  end
  object P5639: TPanel
  end
  object P5640: TPanel
  end
  object P5641: TPanel
  end
  object P5642: TPanel
  end
  object P5643: TPanel
  end
  object P5644: TPanel
  end
  object P5645: TPanel
  end
  object P5646: TPanel
  end
  object P5647: TPanel
  end
  object P5648: TPanel
  end
  object P5649: TPanel
  end
  object P5650: TPanel
  end
  object P5651: TPanel
  end
  object P5652: TPanel
  end
  object P5653: TPanel
  end
  object P5654: TPanel
  end
  object P5655: TPanel
  end
  object P5656: TPanel
  end
  object P5657: TPanel
  end
  object P5658: TPanel
  end
  object P5659: TPanel
  end
  object P5660: TPanel
  end
  object P5661: TPanel
  end
  object P5662: TPanel
  end
  object P5663: TPanel
  end
  object P5664: TPanel
  end
  object P5665: TPanel
  end
  object P5666: TPanel
  end
  object P5667: TPanel
  end
  object P5668: TPanel
  end
  object P5669: TPanel
  end
  object P5670: TPanel
  end
  object P5671: TPanel
  end
  object P5672: TPanel
  end
  object P5673: TPanel
  end
  object P5674: TPanel
  end
  object P5675: TPanel
  end
  object P5676: TPanel
  end
  object P5677: TPanel
  end
  object P5678: TPanel
  end
  object P5679: TPanel
  end
  object P5680: TPanel
  end
  object P5681: TPanel
  end
  object P5682: TPanel
  end
  object P5683: TPanel
  end
  object P5684: TPanel
  end
  object P5685: TPanel
  end
  object P5686: TPanel
  end
  object P5687: TPanel
  end
  object P5688: TPanel
  end
  object P5689: TPanel
  end
  object P5690: TPanel
  end
  object P5691: TPanel
  end
  object P5692: TPanel
  end
  object P5693: TPanel
  end
  object P5694: TPanel
  end
  object P5695: TPanel
  end
  object P5696: TPanel
  end
  object P5697: TPanel
  end
  object P5698: TPanel
  end
  object P5699: TPanel
  end
  object P5700: TPanel
  end
  object P5701: TPanel
  end
  object P5702: TPanel
  end
  object P5703: TPanel
  end
  object P5704: TPanel
  end
  object P5705: TPanel
  end
  object P5706: TPanel
  end
  object P5707: TPanel
  end
  object P5708: TPanel
  end
  object P5709: TPanel
  end
  object P5710: TPanel
  end
  object P5711: TPanel
  end
  object P5712: TPanel
  end
  object P5713: TPanel
  end
  object P5714: TPanel
  end
  object P5715: TPanel
  end
  object P5716: TPanel
  end
  object P5717: TPanel
  end
  object P5718: TPanel
  end
  object P5719: TPanel
  end
  object P5720: TPanel
  end
  object P5721: TPanel
  end
  object P5722: TPanel
  end
  object P5723: TPanel
  end
  object P5724: TPanel
  end
  object P5725: TPanel
  end
  object P5726: TPanel
  end
  object P5727: TPanel
  end
  object P5728: TPanel
  end
  object P5729: TPanel
  end
  object P5730: TPanel
  end
  object P5731: TPanel
  end
  object P5732: TPanel
  end
  object P5733: TPanel
  end
  object P5734: TPanel
  end
  object P5735: TPanel
  end
  object P5736: TPanel
  end
  object P5737: TPanel
  end
  object P5738: TPanel
  end
  object P5739: TPanel
  end
  object P5740: TPanel
  end
  object P5741: TPanel
  end
  object P5742: TPanel
  end
  object P5743: TPanel
  end
  object P5744: TPanel
  end
  object P5745: TPanel
  end
  object P5746: TPanel
  end
  object P5747: TPanel
  end
  object P5748: TPanel
  end
  object P5749: TPanel
  end
  object P5750: TPanel
  end
  object P5751: TPanel
  end
  object P5752: TPanel
  end
  object P5753: TPanel
  end
  object P5754: TPanel
  end
  object P5755: TPanel
  end
  object P5756: TPanel
  end
  object P5757: TPanel
  end
  object P5758: TPanel
  end
  object P5759: TPanel
  end
  object P5760: TPanel
  end
  object P5761: TPanel
  end
  object P5762: TPanel
  end
  object P5763: TPanel
  end
  object P5764: TPanel
  end
  object P5765: TPanel
  end
  object P5766: TPanel
  end
  object P5767: TPanel
  end
  object P5768: TPanel
  end
  object P5769: TPanel
  end
  object P5770: TPanel
  end
  object P5771: TPanel
  end
  object P5772: TPanel
  end
  object P5773: TPanel
  end
  object P5774: TPanel
  end
  object P5775: TPanel
  end
  object P5776: TPanel
  end
  object P5777: TPanel
  end
  object P5778: TPanel
  end
  object P5779: TPanel
  end
  object P5780: TPanel
  end
  object P5781: TPanel
  end
  object P5782: TPanel
  end
  object P5783: TPanel
  end
  object P5784: TPanel
  end
  object P5785: TPanel
  end
  object P5786: TPanel
  end
  object P5787: TPanel
  end
  object P5788: TPanel
  end
  object P5789: TPanel
  end
  object P5790: TPanel
  end
  object P5791: TPanel
  end
  object P5792: TPanel
  end
  object P5793: TPanel
  end
  object P5794: TPanel
  end
  object P5795: TPanel
  end
  object P5796: TPanel
  end
  object P5797: TPanel
  end
  object P5798: TPanel
  end
  object P5799: TPanel
  end
  object P5800: TPanel
  end
  object P5801: TPanel
  end
  object P5802: TPanel
  end
  object P5803: TPanel
  end
  object P5804: TPanel
  end
  object P5805: TPanel
  end
  object P5806: TPanel
  end
  object P5807: TPanel
  end
  object P5808: TPanel
  end
  object P5809: TPanel
  end
  object P5810: TPanel
  end
  object P5811: TPanel
  end
  object P5812: TPanel
  end
  object P5813: TPanel
  end
  object P5814: TPanel
  end
  object P5815: TPanel
  end
  object P5816: TPanel
  end
  object P5817: TPanel
  end
  object P5818: TPanel
  end
  object P5819: TPanel
  end
  object P5820: TPanel
  end
  object P5821: TPanel
  end
  object P5822: TPanel
  end
  object P5823: TPanel
  end
  object P5824: TPanel
  end
  object P5825: TPanel
  end
  object P5826: TPanel
  end
  object P5827: TPanel
  end
  object P5828: TPanel
  end
  object P5829: TPanel
  end
  object P5830: TPanel
  end
  object P5831: TPanel
  end
  object P5832: TPanel
  end
  object P5833: TPanel
  end
  object P5834: TPanel
  end
  object P5835: TPanel
  end
  object P5836: TPanel
  end
  object P5837: TPanel
  end
  object P5838: TPanel
  end
  object P5839: TPanel
  end
  object P5840: TPanel
  end
  object P5841: TPanel
  end
  object P5842: TPanel
  end
  object P5843: TPanel
  end
  object P5844: TPanel
  end
  object P5845: TPanel
  end
  object P5846: TPanel
  end
  object P5847: TPanel
  end
  object P5848: TPanel
  end
  object P5849: TPanel
  end
  object P5850: TPanel
  end
  object P5851: TPanel
  end
  object P5852: TPanel
  end
  object P5853: TPanel
  end
  object P5854: TPanel
  end
  object P5855: TPanel
  end
  object P5856: TPanel
  end
  object P5857: TPanel
  end
  object P5858: TPanel
  end
  object P5859: TPanel
  end
  object P5860: TPanel
  end
  object P5861: TPanel
  end
  object P5862: TPanel
  end
  object P5863: TPanel
  end
  object P5864: TPanel
  end
  object P5865: TPanel
  end
  object P5866: TPanel
  end
  object P5867: TPanel
  end
  object P5868: TPanel
  end
  object P5869: TPanel
  end
  object P5870: TPanel
  end
  object P5871: TPanel
  end
  object P5872: TPanel
  end
  object P5873: TPanel
  end
  object P5874: TPanel
  end
  object P5875: TPanel
  end
  object P5876: TPanel
  end
  object P5877: TPanel
  end
  object P5878: TPanel
  end
  object P5879: TPanel
  end
  object P5880: TPanel
  end
  object P5881: TPanel
  end
  object P5882: TPanel
  end
  object P5883: TPanel
  end
  object P5884: TPanel
  end
  object P5885: TPanel
  end
  object P5886: TPanel
  end
  object P5887: TPanel
  end
  object P5888: TPanel
  end
  object P5889: TPanel
  end
  object P5890: TPanel
  end
  object P5891: TPanel
  end
  object P5892: TPanel
  end
  object P5893: TPanel
  end
  object P5894: TPanel
  end
  object P5895: TPanel
  end
  object P5896: TPanel
  end
  object P5897: TPanel
  end
  object P5898: TPanel
  end
  object P5899: TPanel
  end
  object P5900: TPanel
  end
  object P5901: TPanel
  end
  object P5902: TPanel
  end
  object P5903: TPanel
  end
  object P5904: TPanel
  end
  object P5905: TPanel
  end
  object P5906: TPanel
  end
  object P5907: TPanel
  end
  object P5908: TPanel
  end
  object P5909: TPanel
  end
  object P5910: TPanel
  end
  object P5911: TPanel
  end
  object P5912: TPanel
  end
  object P5913: TPanel
  end
  object P5914: TPanel
  end
  object P5915: TPanel
  end
  object P5916: TPanel
  end
  object P5917: TPanel
  end
  object P5918: TPanel
  end
  object P5919: TPanel
  end
  object P5920: TPanel
  end
  object P5921: TPanel
  end
  object P5922: TPanel
  end
  object P5923: TPanel
  end
  object P5924: TPanel
  end
  object P5925: TPanel
  end
  object P5926: TPanel
  end
  object P5927: TPanel
  end
  object P5928: TPanel
  end
  object P5929: TPanel
  end
  object P5930: TPanel
  end
  object P5931: TPanel
  end
  object P5932: TPanel
  end
  object P5933: TPanel
  end
  object P5934: TPanel
  end
  object P5935: TPanel
  end
  object P5936: TPanel
  end
  object P5937: TPanel
  end
  object P5938: TPanel
  end
  object P5939: TPanel
  end
  object P5940: TPanel
  end
  object P5941: TPanel
  end
  object P5942: TPanel
  end
  object P5943: TPanel
  end
  object P5944: TPanel
  end
  object P5945: TPanel
  end
  object P5946: TPanel
  end
  object P5947: TPanel
  end
  object P5948: TPanel
  end
  object P5949: TPanel
  end
  object P5950: TPanel
  end
  object P5951: TPanel
  end
  object P5952: TPanel
  end
  object P5953: TPanel
  end
  object P5954: TPanel
  end
  object P5955: TPanel
  end
  object P5956: TPanel
  end
  object P5957: TPanel
  end
  object P5958: TPanel
  end
  object P5959: TPanel
  end
  object P5960: TPanel
  end
  object P5961: TPanel
  end
  object P5962: TPanel
  end
  object P5963: TPanel
  end
  object P5964: TPanel
  end
  object P5965: TPanel
  end
  object P5966: TPanel
  end
  object P5967: TPanel
  end
  object P5968: TPanel
  end
  object P5969: TPanel
  end
  object P5970: TPanel
  end
  object P5971: TPanel
  end
  object P5972: TPanel
  end
  object P5973: TPanel
  end
  object P5974: TPanel
  end
  object P5975: TPanel
  end
  object P5976: TPanel
  end
  object P5977: TPanel
  end
  object P5978: TPanel
  end
  object P5979: TPanel
  end
  object P5980: TPanel
  end
  object P5981: TPanel
  end
  object P5982: TPanel
  end
  object P5983: TPanel
  end
  object P5984: TPanel
  end
  object P5985: TPanel
  end
  object P5986: TPanel
  end
  object P5987: TPanel
  end
  object P5988: TPanel
  end
  object P5989: TPanel
  end
  object P5990: TPanel
  end
  object P5991: TPanel
  end
  object P5992: TPanel
  end
  object P5993: TPanel
  end
  object P5994: TPanel
  end
  object P5995: TPanel
  end
  object P5996: TPanel
  end
  object P5997: TPanel
  end
  object P5998: TPanel
  end
  object P5999: TPanel
  end
  object P6000: TPanel
  end
  object P6001: TPanel
  end
  object P6002: TPanel
  end
  object P6003: TPanel
  end
  object P6004: TPanel
  end
  object P6005: TPanel
  end
  object P6006: TPanel
  end
  object P6007: TPanel
  end
  object P6008: TPanel
  end
  object P6009: TPanel
  end
  object P6010: TPanel
  end
  object P6011: TPanel
  end
  object P6012: TPanel
  end
  object P6013: TPanel
  end
  object P6014: TPanel
  end
  object P6015: TPanel
  end
  object P6016: TPanel
  end
  object P6017: TPanel
  end
  object P6018: TPanel
  end
  object P6019: TPanel
  end
  object P6020: TPanel
  end
  object P6021: TPanel
  end
  object P6022: TPanel
  end
  object P6023: TPanel
  end
  object P6024: TPanel
  end
  object P6025: TPanel
  end
  object P6026: TPanel
  end
  object P6027: TPanel
  end
  object P6028: TPanel
  end
  object P6029: TPanel
  end
  object P6030: TPanel
  end
  object P6031: TPanel
  end
  object P6032: TPanel
  end
  object P6033: TPanel
  end
  object P6034: TPanel
  end
  object P6035: TPanel
  end
  object P6036: TPanel
  end
  object P6037: TPanel
  end
  object P6038: TPanel
  end
  object P6039: TPanel
  end
  object P6040: TPanel
  end
  object P6041: TPanel
  end
  object P6042: TPanel
  end
  object P6043: TPanel
  end
  object P6044: TPanel
  end
  object P6045: TPanel
  end
  object P6046: TPanel
  end
  object P6047: TPanel
  end
  object P6048: TPanel
  end
  object P6049: TPanel
  end
  object P6050: TPanel
  end
  object P6051: TPanel
  end
  object P6052: TPanel
  end
  object P6053: TPanel
  end
  object P6054: TPanel
  end
  object P6055: TPanel
  end
  object P6056: TPanel
  end
  object P6057: TPanel
  end
  object P6058: TPanel
  end
  object P6059: TPanel
  end
  object P6060: TPanel
  end
  object P6061: TPanel
  end
  object P6062: TPanel
  end
  object P6063: TPanel
  end
  object P6064: TPanel
  end
  object P6065: TPanel
  end
  object P6066: TPanel
  end
  object P6067: TPanel
  end
  object P6068: TPanel
  end
  object P6069: TPanel
  end
  object P6070: TPanel
  end
  object P6071: TPanel
  end
  object P6072: TPanel
  end
  object P6073: TPanel
  end
  object P6074: TPanel
  end
  object P6075: TPanel
  end
  object P6076: TPanel
  end
  object P6077: TPanel
  end
  object P6078: TPanel
  end
  object P6079: TPanel
  end
  object P6080: TPanel
  end
  object P6081: TPanel
  end
  object P6082: TPanel
  end
  object P6083: TPanel
  end
  object P6084: TPanel
  end
  object P6085: TPanel
  end
  object P6086: TPanel
  end
  object P6087: TPanel
  end
  object P6088: TPanel
  end
  object P6089: TPanel
  end
  object P6090: TPanel
  end
  object P6091: TPanel
  end
  object P6092: TPanel
  end
  object P6093: TPanel
  end
  object P6094: TPanel
  end
  object P6095: TPanel
  end
  object P6096: TPanel
  end
  object P6097: TPanel
  end
  object P6098: TPanel
  end
  object P6099: TPanel
  end
  object P6100: TPanel
  end
  object P6101: TPanel
  end
  object P6102: TPanel
  end
  object P6103: TPanel
  end
  object P6104: TPanel
  end
  object P6105: TPanel
  end
  object P6106: TPanel
  end
  object P6107: TPanel
  end
  object P6108: TPanel
  end
  object P6109: TPanel
  end
  object P6110: TPanel
  end
  object P6111: TPanel
  end
  object P6112: TPanel
  end
  object P6113: TPanel
  end
  object P6114: TPanel
  end
  object P6115: TPanel
  end
  object P6116: TPanel
  end
  object P6117: TPanel
  end
  object P6118: TPanel
  end
  object P6119: TPanel
  end
  object P6120: TPanel
  end
  object P6121: TPanel
  end
  object P6122: TPanel
  end
  object P6123: TPanel
  end
  object P6124: TPanel
  end
  object P6125: TPanel
  end
  object P6126: TPanel
  end
  object P6127: TPanel
  end
  object P6128: TPanel
  end
  object P6129: TPanel
  end
  object P6130: TPanel
  end
  object P6131: TPanel
  end
  object P6132: TPanel
  end
  object P6133: TPanel
  end
  object P6134: TPanel
  end
  object P6135: TPanel
  end
  object P6136: TPanel
  end
  object P6137: TPanel
  end
  object P6138: TPanel
  end
  object P6139: TPanel
  end
  object P6140: TPanel
  end
  object P6141: TPanel
  end
  object P6142: TPanel
  end
  object P6143: TPanel
  end
  object P6144: TPanel
  end
  object P6145: TPanel
  end
  object P6146: TPanel
  end
  object P6147: TPanel
  end
  object P6148: TPanel
  end
  object P6149: TPanel
  end
  object P6150: TPanel
  end
  object P6151: TPanel
  end
  object P6152: TPanel
  end
  object P6153: TPanel
  end
  object P6154: TPanel
  end
  object P6155: TPanel
  end
  object P6156: TPanel
  end
  object P6157: TPanel
  end
  object P6158: TPanel
  end
  object P6159: TPanel
  end
  object P6160: TPanel
  end
  object P6161: TPanel
  end
  object P6162: TPanel
  end
  object P6163: TPanel
  end
  object P6164: TPanel
  end
  object P6165: TPanel
  end
  object P6166: TPanel
  end
  object P6167: TPanel
  end
  object P6168: TPanel
  end
  object P6169: TPanel
  end
  object P6170: TPanel
  end
  object P6171: TPanel
  end
  object P6172: TPanel
  end
  object P6173: TPanel
  end
  object P6174: TPanel
  end
  object P6175: TPanel
  end
  object P6176: TPanel
  end
  object P6177: TPanel
  end
  object P6178: TPanel
  end
  object P6179: TPanel
  end
  object P6180: TPanel
  end
  object P6181: TPanel
  end
  object P6182: TPanel
  end
  object P6183: TPanel
  end
  object P6184: TPanel
  end
  object P6185: TPanel
  end
  object P6186: TPanel
  end
  object P6187: TPanel
  end
  object P6188: TPanel
  end
  object P6189: TPanel
  end
  object P6190: TPanel
  end
  object P6191: TPanel
  end
  object P6192: TPanel
  end
  object P6193: TPanel
  end
  object P6194: TPanel
  end
  object P6195: TPanel
  end
  object P6196: TPanel
  end
  object P6197: TPanel
  end
  object P6198: TPanel
  end
  object P6199: TPanel
  end
  object P6200: TPanel
  end
  object P6201: TPanel
  end
  object P6202: TPanel
  end
  object P6203: TPanel
  end
  object P6204: TPanel
  end
  object P6205: TPanel
  end
  object P6206: TPanel
  end
  object P6207: TPanel
  end
  object P6208: TPanel
  end
  object P6209: TPanel
  end
  object P6210: TPanel
  end
  object P6211: TPanel
  end
  object P6212: TPanel
  end
  object P6213: TPanel
  end
  object P6214: TPanel
  end
  object P6215: TPanel
  end
  object P6216: TPanel
  end
  object P6217: TPanel
  end
  object P6218: TPanel
  end
  object P6219: TPanel
  end
  object P6220: TPanel
  end
  object P6221: TPanel
  end
  object P6222: TPanel
  end
  object P6223: TPanel
  end
  object P6224: TPanel
  end
  object P6225: TPanel
  end
  object P6226: TPanel
  end
  object P6227: TPanel
  end
  object P6228: TPanel
  end
  object P6229: TPanel
  end
  object P6230: TPanel
  end
  object P6231: TPanel
  end
  object P6232: TPanel
  end
  object P6233: TPanel
  end
  object P6234: TPanel
  end
  object P6235: TPanel
  end
  object P6236: TPanel
  end
  object P6237: TPanel
  end
  object P6238: TPanel
  end
  object P6239: TPanel
  end
  object P6240: TPanel
  end
  object P6241: TPanel
  end
  object P6242: TPanel
  end
  object P6243: TPanel
  end
  object P6244: TPanel
  end
  object P6245: TPanel
  end
  object P6246: TPanel
  end
  object P6247: TPanel
  end
  object P6248: TPanel
  end
  object P6249: TPanel
  end
  object P6250: TPanel
  end
  object P6251: TPanel
  end
  object P6252: TPanel
  end
  object P6253: TPanel
  end
  object P6254: TPanel
  end
  object P6255: TPanel
  end
  object P6256: TPanel
  end
  object P6257: TPanel
  end
  object P6258: TPanel
  end
  object P6259: TPanel
  end
  object P6260: TPanel
  end
  object P6261: TPanel
  end
  object P6262: TPanel
  end
  object P6263: TPanel
  end
  object P6264: TPanel
  end
  object P6265: TPanel
  end
  object P6266: TPanel
  end
  object P6267: TPanel
  end
  object P6268: TPanel
  end
  object P6269: TPanel
  end
  object P6270: TPanel
  end
  object P6271: TPanel
  end
  object P6272: TPanel
  end
  object P6273: TPanel
  end
  object P6274: TPanel
  end
  object P6275: TPanel
  end
  object P6276: TPanel
  end
  object P6277: TPanel
  end
  object P6278: TPanel
  end
  object P6279: TPanel
  end
  object P6280: TPanel
  end
  object P6281: TPanel
  end
  object P6282: TPanel
  end
  object P6283: TPanel
  end
  object P6284: TPanel
  end
  object P6285: TPanel
  end
  object P6286: TPanel
  end
  object P6287: TPanel
  end
  object P6288: TPanel
  end
  object P6289: TPanel
  end
  object P6290: TPanel
  end
  object P6291: TPanel
  end
  object P6292: TPanel
  end
  object P6293: TPanel
  end
  object P6294: TPanel
  end
  object P6295: TPanel
  end
  object P6296: TPanel
  end
  object P6297: TPanel
  end
  object P6298: TPanel
  end
  object P6299: TPanel
  end
  object P6300: TPanel
  end
  object P6301: TPanel
  end
  object P6302: TPanel
  end
  object P6303: TPanel
  end
  object P6304: TPanel
  end
  object P6305: TPanel
  end
  object P6306: TPanel
  end
  object P6307: TPanel
  end
  object P6308: TPanel
  end
  object P6309: TPanel
  end
  object P6310: TPanel
  end
  object P6311: TPanel
  end
  object P6312: TPanel
  end
  object P6313: TPanel
  end
  object P6314: TPanel
  end
  object P6315: TPanel
  end
  object P6316: TPanel
  end
  object P6317: TPanel
  end
  object P6318: TPanel
  end
  object P6319: TPanel
  end
  object P6320: TPanel
  end
  object P6321: TPanel
  end
  object P6322: TPanel
  end
  object P6323: TPanel
  end
  object P6324: TPanel
  end
  object P6325: TPanel
  end
  object P6326: TPanel
  end
  object P6327: TPanel
  end
  object P6328: TPanel
  end
  object P6329: TPanel
  end
  object P6330: TPanel
  end
  object P6331: TPanel
  end
  object P6332: TPanel
  end
  object P6333: TPanel
  end
  object P6334: TPanel
  end
  object P6335: TPanel
  end
  object P6336: TPanel
  end
  object P6337: TPanel
  end
  object P6338: TPanel
  end
  object P6339: TPanel
  end
  object P6340: TPanel
  end
  object P6341: TPanel
  end
  object P6342: TPanel
  end
  object P6343: TPanel
  end
  object P6344: TPanel
  end
  object P6345: TPanel
  end
  object P6346: TPanel
  end
  object P6347: TPanel
  end
  object P6348: TPanel
  end
  object P6349: TPanel
  end
  object P6350: TPanel
  end
  object P6351: TPanel
  end
  object P6352: TPanel
  end
  object P6353: TPanel
  end
  object P6354: TPanel
  end
  object P6355: TPanel
  end
  object P6356: TPanel
  end
  object P6357: TPanel
  end
  object P6358: TPanel
  end
  object P6359: TPanel
  end
  object P6360: TPanel
  end
  object P6361: TPanel
  end
  object P6362: TPanel
  end
  object P6363: TPanel
  end
  object P6364: TPanel
  end
  object P6365: TPanel
  end
  object P6366: TPanel
  end
  object P6367: TPanel
  end
  object P6368: TPanel
  end
  object P6369: TPanel
  end
  object P6370: TPanel
  end
  object P6371: TPanel
  end
  object P6372: TPanel
  end
  object P6373: TPanel
  end
  object P6374: TPanel
  end
  object P6375: TPanel
  end
  object P6376: TPanel
  end
  object P6377: TPanel
  end
  object P6378: TPanel
  end
  object P6379: TPanel
  end
  object P6380: TPanel
  end
  object P6381: TPanel
  end
  object P6382: TPanel
  end
  object P6383: TPanel
  end
  object P6384: TPanel
  end
  object P6385: TPanel
  end
  object P6386: TPanel
  end
  object P6387: TPanel
  end
  object P6388: TPanel
  end
  object P6389: TPanel
  end
  object P6390: TPanel
  end
  object P6391: TPanel
  end
  object P6392: TPanel
  end
  object P6393: TPanel
  end
  object P6394: TPanel
  end
  object P6395: TPanel
  end
  object P6396: TPanel
  end
  object P6397: TPanel
  end
  object P6398: TPanel
  end
  object P6399: TPanel
  end
  object P6400: TPanel
  end
  object P6401: TPanel
  end
  object P6402: TPanel
  end
  object P6403: TPanel
  end
  object P6404: TPanel
  end
  object P6405: TPanel
  end
  object P6406: TPanel
  end
  object P6407: TPanel
  end
  object P6408: TPanel
  end
  object P6409: TPanel
  end
  object P6410: TPanel
  end
  object P6411: TPanel
  end
  object P6412: TPanel
  end
  object P6413: TPanel
  end
  object P6414: TPanel
  end
  object P6415: TPanel
  end
  object P6416: TPanel
  end
  object P6417: TPanel
  end
  object P6418: TPanel
  end
  object P6419: TPanel
  end
  object P6420: TPanel
  end
  object P6421: TPanel
  end
  object P6422: TPanel
  end
  object P6423: TPanel
  end
  object P6424: TPanel
  end
  object P6425: TPanel
  end
  object P6426: TPanel
  end
  object P6427: TPanel
  end
  object P6428: TPanel
  end
  object P6429: TPanel
  end
  object P6430: TPanel
  end
  object P6431: TPanel
  end
  object P6432: TPanel
  end
  object P6433: TPanel
  end
  object P6434: TPanel
  end
  object P6435: TPanel
  end
  object P6436: TPanel
  end
  object P6437: TPanel
  end
  object P6438: TPanel
  end
  object P6439: TPanel
  end
  object P6440: TPanel
  end
  object P6441: TPanel
  end
  object P6442: TPanel
  end
  object P6443: TPanel
  end
  object P6444: TPanel
  end
  object P6445: TPanel
  end
  object P6446: TPanel
  end
  object P6447: TPanel
  end
  object P6448: TPanel
  end
  object P6449: TPanel
  end
  object P6450: TPanel
  end
  object P6451: TPanel
  end
  object P6452: TPanel
  end
  object P6453: TPanel
  end
  object P6454: TPanel
  end
  object P6455: TPanel
  end
  object P6456: TPanel
  end
  object P6457: TPanel
  end
  object P6458: TPanel
  end
  object P6459: TPanel
  end
  object P6460: TPanel
  end
  object P6461: TPanel
  end
  object P6462: TPanel
  end
  object P6463: TPanel
  end
  object P6464: TPanel
  end
  object P6465: TPanel
  end
  object P6466: TPanel
  end
  object P6467: TPanel
  end
  object P6468: TPanel
  end
  object P6469: TPanel
  end
  object P6470: TPanel
  end
  object P6471: TPanel
  end
  object P6472: TPanel
  end
  object P6473: TPanel
  end
  object P6474: TPanel
  end
  object P6475: TPanel
  end
  object P6476: TPanel
  end
  object P6477: TPanel
  end
  object P6478: TPanel
  end
  object P6479: TPanel
  end
  object P6480: TPanel
  end
  object P6481: TPanel
  end
  object P6482: TPanel
  end
  object P6483: TPanel
  end
  object P6484: TPanel
  end
  object P6485: TPanel
  end
  object P6486: TPanel
  end
  object P6487: TPanel
  end
  object P6488: TPanel
  end
  object P6489: TPanel
  end
  object P6490: TPanel
  end
  object P6491: TPanel
  end
  object P6492: TPanel
  end
  object P6493: TPanel
  end
  object P6494: TPanel
  end
  object P6495: TPanel
  end
  object P6496: TPanel
  end
  object P6497: TPanel
  end
  object P6498: TPanel
  end
  object P6499: TPanel
  end
  object P6500: TPanel
  end
  object P6501: TPanel
  end
  object P6502: TPanel
  end
  object P6503: TPanel
  end
  object P6504: TPanel
  end
  object P6505: TPanel
  end
  object P6506: TPanel
  end
  object P6507: TPanel
  end
  object P6508: TPanel
  end
  object P6509: TPanel
  end
  object P6510: TPanel
  end
  object P6511: TPanel
  end
  object P6512: TPanel
  end
  object P6513: TPanel
  end
  object P6514: TPanel
  end
  object P6515: TPanel
  end
  object P6516: TPanel
  end
  object P6517: TPanel
  end
  object P6518: TPanel
  end
  object P6519: TPanel
  end
  object P6520: TPanel
  end
  object P6521: TPanel
  end
  object P6522: TPanel
  end
  object P6523: TPanel
  end
  object P6524: TPanel
  end
  object P6525: TPanel
  end
  object P6526: TPanel
  end
  object P6527: TPanel
  end
  object P6528: TPanel
  end
  object P6529: TPanel
  end
  object P6530: TPanel
  end
  object P6531: TPanel
  end
  object P6532: TPanel
  end
  object P6533: TPanel
  end
  object P6534: TPanel
  end
  object P6535: TPanel
  end
  object P6536: TPanel
  end
  object P6537: TPanel
  end
  object P6538: TPanel
  end
  object P6539: TPanel
  end
  object P6540: TPanel
  end
  object P6541: TPanel
  end
  object P6542: TPanel
  end
  object P6543: TPanel
  end
  object P6544: TPanel
  end
  object P6545: TPanel
  end
  object P6546: TPanel
  end
  object P6547: TPanel
  end
  object P6548: TPanel
  end
  object P6549: TPanel
  end
  object P6550: TPanel
  end
  object P6551: TPanel
  end
  object P6552: TPanel
  end
  object P6553: TPanel
  end
  object P6554: TPanel
  end
  object P6555: TPanel
  end
  object P6556: TPanel
  end
  object P6557: TPanel
  end
  object P6558: TPanel
  end
  object P6559: TPanel
  end
  object P6560: TPanel
  end
  object P6561: TPanel
  end
  object P6562: TPanel
  end
  object P6563: TPanel
  end
  object P6564: TPanel
  end
  object P6565: TPanel
  end
  object P6566: TPanel
  end
  object P6567: TPanel
  end
  object P6568: TPanel
  end
  object P6569: TPanel
  end
  object P6570: TPanel
  end
  object P6571: TPanel
  end
  object P6572: TPanel
  end
  object P6573: TPanel
  end
  object P6574: TPanel
  end
  object P6575: TPanel
  end
  object P6576: TPanel
  end
  object P6577: TPanel
  end
  object P6578: TPanel
  end
  object P6579: TPanel
  end
  object P6580: TPanel
  end
  object P6581: TPanel
  end
  object P6582: TPanel
  end
  object P6583: TPanel
  end
  object P6584: TPanel
  end
  object P6585: TPanel
  end
  object P6586: TPanel
  end
  object P6587: TPanel
  end
  object P6588: TPanel
  end
  object P6589: TPanel
  end
  object P6590: TPanel
  end
  object P6591: TPanel
  end
  object P6592: TPanel
  end
  object P6593: TPanel
  end
  object P6594: TPanel
  end
  object P6595: TPanel
  end
  object P6596: TPanel
  end
  object P6597: TPanel
  end
  object P6598: TPanel
  end
  object P6599: TPanel
  end
  object P6600: TPanel
  end
  object P6601: TPanel
  end
  object P6602: TPanel
  end
  object P6603: TPanel
  end
  object P6604: TPanel
  end
  object P6605: TPanel
  end
  object P6606: TPanel
  end
  object P6607: TPanel
  end
  object P6608: TPanel
  end
  object P6609: TPanel
  end
  object P6610: TPanel
  end
  object P6611: TPanel
  end
  object P6612: TPanel
  end
  object P6613: TPanel
  end
  object P6614: TPanel
  end
  object P6615: TPanel
  end
  object P6616: TPanel
  end
  object P6617: TPanel
  end
  object P6618: TPanel
  end
  object P6619: TPanel
  end
  object P6620: TPanel
  end
  object P6621: TPanel
  end
  object P6622: TPanel
  end
  object P6623: TPanel
  end
  object P6624: TPanel
  end
  object P6625: TPanel
  end
  object P6626: TPanel
  end
  object P6627: TPanel
  end
  object P6628: TPanel
  end
  object P6629: TPanel
  end
  object P6630: TPanel
  end
  object P6631: TPanel
  end
  object P6632: TPanel
  end
  object P6633: TPanel
  end
  object P6634: TPanel
  end
  object P6635: TPanel
  end
  object P6636: TPanel
  end
  object P6637: TPanel
  end
  object P6638: TPanel
  end
  object P6639: TPanel
  end
  object P6640: TPanel
  end
  object P6641: TPanel
  end
  object P6642: TPanel
  end
  object P6643: TPanel
  end
  object P6644: TPanel
  end
  object P6645: TPanel
  end
  object P6646: TPanel
  end
  object P6647: TPanel
  end
  object P6648: TPanel
  end
  object P6649: TPanel
  end
  object P6650: TPanel
  end
  object P6651: TPanel
  end
  object P6652: TPanel
  end
  object P6653: TPanel
  end
  object P6654: TPanel
  end
  object P6655: TPanel
  end
  object P6656: TPanel
  end
  object P6657: TPanel
  end
  object P6658: TPanel
  end
  object P6659: TPanel
  end
  object P6660: TPanel
  end
  object P6661: TPanel
  end
  object P6662: TPanel
  end
  object P6663: TPanel
  end
  object P6664: TPanel
  end
  object P6665: TPanel
  end
  object P6666: TPanel
  end
  object P6667: TPanel
  end
  object P6668: TPanel
  end
  object P6669: TPanel
  end
  object P6670: TPanel
  end
  object P6671: TPanel
  end
  object P6672: TPanel
  end
  object P6673: TPanel
  end
  object P6674: TPanel
  end
  object P6675: TPanel
  end
  object P6676: TPanel
  end
  object P6677: TPanel
  end
  object P6678: TPanel
  end
  object P6679: TPanel
  end
  object P6680: TPanel
  end
  object P6681: TPanel
  end
  object P6682: TPanel
  end
  object P6683: TPanel
  end
  object P6684: TPanel
  end
  object P6685: TPanel
  end
  object P6686: TPanel
  end
  object P6687: TPanel
  end
  object P6688: TPanel
  end
  object P6689: TPanel
  end
  object P6690: TPanel
  end
  object P6691: TPanel
  end
  object P6692: TPanel
  end
  object P6693: TPanel
  end
  object P6694: TPanel
  end
  object P6695: TPanel
  end
  object P6696: TPanel
  end
  object P6697: TPanel
  end
  object P6698: TPanel
  end
  object P6699: TPanel
  end
  object P6700: TPanel
  end
  object P6701: TPanel
  end
  object P6702: TPanel
  end
  object P6703: TPanel
  end
  object P6704: TPanel
  end
  object P6705: TPanel
  end
  object P6706: TPanel
  end
  object P6707: TPanel
  end
  object P6708: TPanel
  end
  object P6709: TPanel
  end
  object P6710: TPanel
  end
  object P6711: TPanel
  end
  object P6712: TPanel
  end
  object P6713: TPanel
  end
  object P6714: TPanel
  end
  object P6715: TPanel
  end
  object P6716: TPanel
  end
  object P6717: TPanel
  end
  object P6718: TPanel
  end
  object P6719: TPanel
  end
  object P6720: TPanel
  end
  object P6721: TPanel
  end
  object P6722: TPanel
  end
  object P6723: TPanel
  end
  object P6724: TPanel
  end
  object P6725: TPanel
  end
  object P6726: TPanel
  end
  object P6727: TPanel
  end
  object P6728: TPanel
  end
  object P6729: TPanel
  end
  object P6730: TPanel
  end
  object P6731: TPanel
  end
  object P6732: TPanel
  end
  object P6733: TPanel
  end
  object P6734: TPanel
  end
  object P6735: TPanel
  end
  object P6736: TPanel
  end
  object P6737: TPanel
  end
  object P6738: TPanel
  end
  object P6739: TPanel
  end
  object P6740: TPanel
  end
  object P6741: TPanel
  end
  object P6742: TPanel
  end
  object P6743: TPanel
  end
  object P6744: TPanel
  end
  object P6745: TPanel
  end
  object P6746: TPanel
  end
  object P6747: TPanel
  end
  object P6748: TPanel
  end
  object P6749: TPanel
  end
  object P6750: TPanel
  end
  object P6751: TPanel
  end
  object P6752: TPanel
  end
  object P6753: TPanel
  end
  object P6754: TPanel
  end
  object P6755: TPanel
  end
  object P6756: TPanel
  end
  object P6757: TPanel
  end
  object P6758: TPanel
  end
  object P6759: TPanel
  end
  object P6760: TPanel
  end
  object P6761: TPanel
  end
  object P6762: TPanel
  end
  object P6763: TPanel
  end
  object P6764: TPanel
  end
  object P6765: TPanel
  end
  object P6766: TPanel
  end
  object P6767: TPanel
  end
  object P6768: TPanel
  end
  object P6769: TPanel
  end
  object P6770: TPanel
  end
  object P6771: TPanel
  end
  object P6772: TPanel
  end
  object P6773: TPanel
  end
  object P6774: TPanel
  end
  object P6775: TPanel
  end
  object P6776: TPanel
  end
  object P6777: TPanel
  end
  object P6778: TPanel
  end
  object P6779: TPanel
  end
  object P6780: TPanel
  end
  object P6781: TPanel
  end
  object P6782: TPanel
  end
  object P6783: TPanel
  end
  object P6784: TPanel
  end
  object P6785: TPanel
  end
  object P6786: TPanel
  end
  object P6787: TPanel
  end
  object P6788: TPanel
  end
  object P6789: TPanel
  end
  object P6790: TPanel
  end
  object P6791: TPanel
  end
  object P6792: TPanel
  end
  object P6793: TPanel
  end
  object P6794: TPanel
  end
  object P6795: TPanel
  end
  object P6796: TPanel
  end
  object P6797: TPanel
  end
  object P6798: TPanel
  end
  object P6799: TPanel
  end
  object P6800: TPanel
  end
  object P6801: TPanel
  end
  object P6802: TPanel
  end
  object P6803: TPanel
  end
  object P6804: TPanel
  end
  object P6805: TPanel
  end
  object P6806: TPanel
  end
  object P6807: TPanel
  end
  object P6808: TPanel
  end
  object P6809: TPanel
  end
  object P6810: TPanel
  end
  object P6811: TPanel
  end
  object P6812: TPanel
  end
  object P6813: TPanel
  end
  object P6814: TPanel
  end
  object P6815: TPanel
  end
  object P6816: TPanel
  end
  object P6817: TPanel
  end
  object P6818: TPanel
  end
  object P6819: TPanel
  end
  object P6820: TPanel
  end
  object P6821: TPanel
  end
  object P6822: TPanel
  end
  object P6823: TPanel
  end
  object P6824: TPanel
  end
  object P6825: TPanel
  end
  object P6826: TPanel
  end
  object P6827: TPanel
  end
  object P6828: TPanel
  end
  object P6829: TPanel
  end
  object P6830: TPanel
  end
  object P6831: TPanel
  end
  object P6832: TPanel
  end
  object P6833: TPanel
  end
  object P6834: TPanel
  end
  object P6835: TPanel
  end
  object P6836: TPanel
  end
  object P6837: TPanel
  end
  object P6838: TPanel
  end
  object P6839: TPanel
  end
  object P6840: TPanel
  end
  object P6841: TPanel
  end
  object P6842: TPanel
  end
  object P6843: TPanel
  end
  object P6844: TPanel
  end
  object P6845: TPanel
  end
  object P6846: TPanel
  end
  object P6847: TPanel
  end
  object P6848: TPanel
  end
  object P6849: TPanel
  end
  object P6850: TPanel
  end
  object P6851: TPanel
  end
  object P6852: TPanel
  end
  object P6853: TPanel
  end
  object P6854: TPanel
  end
  object P6855: TPanel
  end
  object P6856: TPanel
  end
  object P6857: TPanel
  end
  object P6858: TPanel
  end
  object P6859: TPanel
  end
  object P6860: TPanel
  end
  object P6861: TPanel
  end
  object P6862: TPanel
  end
  object P6863: TPanel
  end
  object P6864: TPanel
  end
  object P6865: TPanel
  end
  object P6866: TPanel
  end
  object P6867: TPanel
  end
  object P6868: TPanel
  end
  object P6869: TPanel
  end
  object P6870: TPanel
  end
  object P6871: TPanel
  end
  object P6872: TPanel
  end
  object P6873: TPanel
  end
  object P6874: TPanel
  end
  object P6875: TPanel
  end
  object P6876: TPanel
  end
  object P6877: TPanel
  end
  object P6878: TPanel
  end
  object P6879: TPanel
  end
  object P6880: TPanel
  end
  object P6881: TPanel
  end
  object P6882: TPanel
  end
  object P6883: TPanel
  end
  object P6884: TPanel
  end
  object P6885: TPanel
  end
  object P6886: TPanel
  end
  object P6887: TPanel
  end
  object P6888: TPanel
  end
  object P6889: TPanel
  end
  object P6890: TPanel
  end
  object P6891: TPanel
  end
  object P6892: TPanel
  end
  object P6893: TPanel
  end
  object P6894: TPanel
  end
  object P6895: TPanel
  end
  object P6896: TPanel
  end
  object P6897: TPanel
  end
  object P6898: TPanel
  end
  object P6899: TPanel
  end
  object P6900: TPanel
  end
  object P6901: TPanel
  end
  object P6902: TPanel
  end
  object P6903: TPanel
  end
  object P6904: TPanel
  end
  object P6905: TPanel
  end
  object P6906: TPanel
  end
  object P6907: TPanel
  end
  object P6908: TPanel
  end
  object P6909: TPanel
  end
  object P6910: TPanel
  end
  object P6911: TPanel
  end
  object P6912: TPanel
  end
  object P6913: TPanel
  end
  object P6914: TPanel
  end
  object P6915: TPanel
  end
  object P6916: TPanel
  end
  object P6917: TPanel
  end
  object P6918: TPanel
  end
  object P6919: TPanel
  end
  object P6920: TPanel
  end
  object P6921: TPanel
  end
  object P6922: TPanel
  end
  object P6923: TPanel
  end
  object P6924: TPanel
  end
  object P6925: TPanel
  end
  object P6926: TPanel
  end
  object P6927: TPanel
  end
  object P6928: TPanel
  end
  object P6929: TPanel
  end
  object P6930: TPanel
  end
  object P6931: TPanel
  end
  object P6932: TPanel
  end
  object P6933: TPanel
  end
  object P6934: TPanel
  end
  object P6935: TPanel
  end
  object P6936: TPanel
  end
  object P6937: TPanel
  end
  object P6938: TPanel
  end
  object P6939: TPanel
  end
  object P6940: TPanel
  end
  object P6941: TPanel
  end
  object P6942: TPanel
  end
  object P6943: TPanel
  end
  object P6944: TPanel
  end
  object P6945: TPanel
  end
  object P6946: TPanel
  end
  object P6947: TPanel
  end
  object P6948: TPanel
  end
  object P6949: TPanel
  end
  object P6950: TPanel
  end
  object P6951: TPanel
  end
  object P6952: TPanel
  end
  object P6953: TPanel
  end
  object P6954: TPanel
  end
  object P6955: TPanel
  end
  object P6956: TPanel
  end
  object P6957: TPanel
  end
  object P6958: TPanel
  end
  object P6959: TPanel
  end
  object P6960: TPanel
  end
  object P6961: TPanel
  end
  object P6962: TPanel
  end
  object P6963: TPanel
  end
  object P6964: TPanel
  end
  object P6965: TPanel
  end
  object P6966: TPanel
  end
  object P6967: TPanel
  end
  object P6968: TPanel
  end
  object P6969: TPanel
  end
  object P6970: TPanel
  end
  object P6971: TPanel
  end
  object P6972: TPanel
  end
  object P6973: TPanel
  end
  object P6974: TPanel
  end
  object P6975: TPanel
  end
  object P6976: TPanel
  end
  object P6977: TPanel
  end
  object P6978: TPanel
  end
  object P6979: TPanel
  end
  object P6980: TPanel
  end
  object P6981: TPanel
  end
  object P6982: TPanel
  end
  object P6983: TPanel
  end
  object P6984: TPanel
  end
  object P6985: TPanel
  end
  object P6986: TPanel
  end
  object P6987: TPanel
  end
  object P6988: TPanel
  end
  object P6989: TPanel
  end
  object P6990: TPanel
  end
  object P6991: TPanel
  end
  object P6992: TPanel
  end
  object P6993: TPanel
  end
  object P6994: TPanel
  end
  object P6995: TPanel
  end
  object P6996: TPanel
  end
  object P6997: TPanel
  end
  object P6998: TPanel
  end
  object P6999: TPanel
  end
  object P7000: TPanel
  end
  object P7001: TPanel
  end
  object P7002: TPanel
  end
  object P7003: TPanel
  end
  object P7004: TPanel
  end
  object P7005: TPanel
  end
  object P7006: TPanel
  end
  object P7007: TPanel
  end
  object P7008: TPanel
  end
  object P7009: TPanel
  end
  object P7010: TPanel
  end
  object P7011: TPanel
  end
  object P7012: TPanel
  end
  object P7013: TPanel
  end
  object P7014: TPanel
  end
  object P7015: TPanel
  end
  object P7016: TPanel
  end
  object P7017: TPanel
  end
  object P7018: TPanel
  end
  object P7019: TPanel
  end
  object P7020: TPanel
  end
  object P7021: TPanel
  end
  object P7022: TPanel
  end
  object P7023: TPanel
  end
  object P7024: TPanel
  end
  object P7025: TPanel
  end
  object P7026: TPanel
  end
  object P7027: TPanel
  end
  object P7028: TPanel
  end
  object P7029: TPanel
  end
  object P7030: TPanel
  end
  object P7031: TPanel
  end
  object P7032: TPanel
  end
  object P7033: TPanel
  end
  object P7034: TPanel
  end
  object P7035: TPanel
  end
  object P7036: TPanel
  end
  object P7037: TPanel
  end
  object P7038: TPanel
  end
  object P7039: TPanel
  end
  object P7040: TPanel
  end
  object P7041: TPanel
  end
  object P7042: TPanel
  end
  object P7043: TPanel
  end
  object P7044: TPanel
  end
  object P7045: TPanel
  end
  object P7046: TPanel
  end
  object P7047: TPanel
  end
  object P7048: TPanel
  end
  object P7049: TPanel
  end
  object P7050: TPanel
  end
  object P7051: TPanel
  end
  object P7052: TPanel
  end
  object P7053: TPanel
  end
  object P7054: TPanel
  end
  object P7055: TPanel
  end
  object P7056: TPanel
  end
  object P7057: TPanel
  end
  object P7058: TPanel
  end
  object P7059: TPanel
  end
  object P7060: TPanel
  end
  object P7061: TPanel
  end
  object P7062: TPanel
  end
  object P7063: TPanel
  end
  object P7064: TPanel
  end
  object P7065: TPanel
  end
  object P7066: TPanel
  end
  object P7067: TPanel
  end
  object P7068: TPanel
  end
  object P7069: TPanel
  end
  object P7070: TPanel
  end
  object P7071: TPanel
  end
  object P7072: TPanel
  end
  object P7073: TPanel
  end
  object P7074: TPanel
  end
  object P7075: TPanel
  end
  object P7076: TPanel
  end
  object P7077: TPanel
  end
  object P7078: TPanel
  end
  object P7079: TPanel
  end
  object P7080: TPanel
  end
  object P7081: TPanel
  end
  object P7082: TPanel
  end
  object P7083: TPanel
  end
  object P7084: TPanel
  end
  object P7085: TPanel
  end
  object P7086: TPanel
  end
  object P7087: TPanel
  end
  object P7088: TPanel
  end
  object P7089: TPanel
  end
  object P7090: TPanel
  end
  object P7091: TPanel
  end
  object P7092: TPanel
  end
  object P7093: TPanel
  end
  object P7094: TPanel
  end
  object P7095: TPanel
  end
  object P7096: TPanel
  end
  object P7097: TPanel
  end
  object P7098: TPanel
  end
  object P7099: TPanel
  end
  object P7100: TPanel
  end
  object P7101: TPanel
  end
  object P7102: TPanel
  end
  object P7103: TPanel
  end
  object P7104: TPanel
  end
  object P7105: TPanel
  end
  object P7106: TPanel
  end
  object P7107: TPanel
  end
  object P7108: TPanel
  end
  object P7109: TPanel
  end
  object P7110: TPanel
  end
  object P7111: TPanel
  end
  object P7112: TPanel
  end
  object P7113: TPanel
  end
  object P7114: TPanel
  end
  object P7115: TPanel
  end
  object P7116: TPanel
  end
  object P7117: TPanel
  end
  object P7118: TPanel
  end
  object P7119: TPanel
  end
  object P7120: TPanel
  end
  object P7121: TPanel
  end
  object P7122: TPanel
  end
  object P7123: TPanel
  end
  object P7124: TPanel
  end
  object P7125: TPanel
  end
  object P7126: TPanel
  end
  object P7127: TPanel
  end
  object P7128: TPanel
  end
  object P7129: TPanel
  end
  object P7130: TPanel
  end
  object P7131: TPanel
  end
  object P7132: TPanel
  end
  object P7133: TPanel
  end
  object P7134: TPanel
  end
  object P7135: TPanel
  end
  object P7136: TPanel
  end
  object P7137: TPanel
  end
  object P7138: TPanel
  end
  object P7139: TPanel
  end
  object P7140: TPanel
  end
  object P7141: TPanel
  end
  object P7142: TPanel
  end
  object P7143: TPanel
  end
  object P7144: TPanel
  end
  object P7145: TPanel
  end
  object P7146: TPanel
  end
  object P7147: TPanel
  end
  object P7148: TPanel
  end
  object P7149: TPanel
  end
  object P7150: TPanel
  end
  object P7151: TPanel
  end
  object P7152: TPanel
  end
  object P7153: TPanel
  end
  object P7154: TPanel
  end
  object P7155: TPanel
  end
  object P7156: TPanel
  end
  object P7157: TPanel
  end
  object P7158: TPanel
  end
  object P7159: TPanel
  end
  object P7160: TPanel
  end
  object P7161: TPanel
  end
  object P7162: TPanel
  end
  object P7163: TPanel
  end
  object P7164: TPanel
  end
  object P7165: TPanel
  end
  object P7166: TPanel
  end
  object P7167: TPanel
  end
  object P7168: TPanel
  end
  object P7169: TPanel
  end
  object P7170: TPanel
  end
  object P7171: TPanel
  end
  object P7172: TPanel
  end
  object P7173: TPanel
  end
  object P7174: TPanel
  end
  object P7175: TPanel
  end
  object P7176: TPanel
  end
  object P7177: TPanel
  end
  object P7178: TPanel
  end
  object P7179: TPanel
  end
  object P7180: TPanel
  end
  object P7181: TPanel
  end
  object P7182: TPanel
  end
  object P7183: TPanel
  end
  object P7184: TPanel
  end
  object P7185: TPanel
  end
  object P7186: TPanel
  end
  object P7187: TPanel
  end
  object P7188: TPanel
  end
  object P7189: TPanel
  end
  object P7190: TPanel
  end
  object P7191: TPanel
  end
  object P7192: TPanel
  end
  object P7193: TPanel
  end
  object P7194: TPanel
  end
  object P7195: TPanel
  end
  object P7196: TPanel
  end
  object P7197: TPanel
  end
  object P7198: TPanel
  end
  object P7199: TPanel
  end
  object P7200: TPanel
  end
  object P7201: TPanel
  end
  object P7202: TPanel
  end
  object P7203: TPanel
  end
  object P7204: TPanel
  end
  object P7205: TPanel
  end
  object P7206: TPanel
  end
  object P7207: TPanel
  end
  object P7208: TPanel
  end
  object P7209: TPanel
  end
  object P7210: TPanel
  end
  object P7211: TPanel
  end
  object P7212: TPanel
  end
  object P7213: TPanel
  end
  object P7214: TPanel
  end
  object P7215: TPanel
  end
  object P7216: TPanel
  end
  object P7217: TPanel
  end
  object P7218: TPanel
  end
  object P7219: TPanel
  end
  object P7220: TPanel
  end
  object P7221: TPanel
  end
  object P7222: TPanel
  end
  object P7223: TPanel
  end
  object P7224: TPanel
  end
  object P7225: TPanel
  end
  object P7226: TPanel
  end
  object P7227: TPanel
  end
  object P7228: TPanel
  end
  object P7229: TPanel
  end
  object P7230: TPanel
  end
  object P7231: TPanel
  end
  object P7232: TPanel
  end
  object P7233: TPanel
  end
  object P7234: TPanel
  end
  object P7235: TPanel
  end
  object P7236: TPanel
  end
  object P7237: TPanel
  end
  object P7238: TPanel
  end
  object P7239: TPanel
  end
  object P7240: TPanel
  end
  object P7241: TPanel
  end
  object P7242: TPanel
  end
  object P7243: TPanel
  end
  object P7244: TPanel
  end
  object P7245: TPanel
  end
  object P7246: TPanel
  end
  object P7247: TPanel
  end
  object P7248: TPanel
  end
  object P7249: TPanel
  end
  object P7250: TPanel
  end
  object P7251: TPanel
  end
  object P7252: TPanel
  end
  object P7253: TPanel
  end
  object P7254: TPanel
  end
  object P7255: TPanel
  end
  object P7256: TPanel
  end
  object P7257: TPanel
  end
  object P7258: TPanel
  end
  object P7259: TPanel
  end
  object P7260: TPanel
  end
  object P7261: TPanel
  end
  object P7262: TPanel
  end
  object P7263: TPanel
  end
  object P7264: TPanel
  end
  object P7265: TPanel
  end
  object P7266: TPanel
  end
  object P7267: TPanel
  end
  object P7268: TPanel
  end
  object P7269: TPanel
  end
  object P7270: TPanel
  end
  object P7271: TPanel
  end
  object P7272: TPanel
  end
  object P7273: TPanel
  end
  object P7274: TPanel
  end
  object P7275: TPanel
  end
  object P7276: TPanel
  end
  object P7277: TPanel
  end
  object P7278: TPanel
  end
  object P7279: TPanel
  end
  object P7280: TPanel
  end
  object P7281: TPanel
  end
  object P7282: TPanel
  end
  object P7283: TPanel
  end
  object P7284: TPanel
  end
  object P7285: TPanel
  end
  object P7286: TPanel
  end
  object P7287: TPanel
  end
  object P7288: TPanel
  end
  object P7289: TPanel
  end
  object P7290: TPanel
  end
  object P7291: TPanel
  end
  object P7292: TPanel
  end
  object P7293: TPanel
  end
  object P7294: TPanel
  end
  object P7295: TPanel
  end
  object P7296: TPanel
  end
  object P7297: TPanel
  end
  object P7298: TPanel
  end
  object P7299: TPanel
  end
  object P7300: TPanel
  end
  object P7301: TPanel
  end
  object P7302: TPanel
  end
  object P7303: TPanel
  end
  object P7304: TPanel
  end
  object P7305: TPanel
  end
  object P7306: TPanel
  end
  object P7307: TPanel
  end
  object P7308: TPanel
  end
  object P7309: TPanel
  end
  object P7310: TPanel
  end
  object P7311: TPanel
  end
  object P7312: TPanel
  end
  object P7313: TPanel
  end
  object P7314: TPanel
  end
  object P7315: TPanel
  end
  object P7316: TPanel
  end
  object P7317: TPanel
  end
  object P7318: TPanel
  end
  object P7319: TPanel
  end
  object P7320: TPanel
  end
  object P7321: TPanel
  end
  object P7322: TPanel
  end
  object P7323: TPanel
  end
  object P7324: TPanel
  end
  object P7325: TPanel
  end
  object P7326: TPanel
  end
  object P7327: TPanel
  end
  object P7328: TPanel
  end
  object P7329: TPanel
  end
  object P7330: TPanel
  end
  object P7331: TPanel
  end
  object P7332: TPanel
  end
  object P7333: TPanel
  end
  object P7334: TPanel
  end
  object P7335: TPanel
  end
  object P7336: TPanel
  end
  object P7337: TPanel
  end
  object P7338: TPanel
  end
  object P7339: TPanel
  end
  object P7340: TPanel
  end
  object P7341: TPanel
  end
  object P7342: TPanel
  end
  object P7343: TPanel
  end
  object P7344: TPanel
  end
  object P7345: TPanel
  end
  object P7346: TPanel
  end
  object P7347: TPanel
  end
  object P7348: TPanel
  end
  object P7349: TPanel
  end
  object P7350: TPanel
  end
  object P7351: TPanel
  end
  object P7352: TPanel
  end
  object P7353: TPanel
  end
  object P7354: TPanel
  end
  object P7355: TPanel
  end
  object P7356: TPanel
  end
  object P7357: TPanel
  end
  object P7358: TPanel
  end
  object P7359: TPanel
  end
  object P7360: TPanel
  end
  object P7361: TPanel
  end
  object P7362: TPanel
  end
  object P7363: TPanel
  end
  object P7364: TPanel
  end
  object P7365: TPanel
  end
  object P7366: TPanel
  end
  object P7367: TPanel
  end
  object P7368: TPanel
  end
  object P7369: TPanel
  end
  object P7370: TPanel
  end
  object P7371: TPanel
  end
  object P7372: TPanel
  end
  object P7373: TPanel
  end
  object P7374: TPanel
  end
  object P7375: TPanel
  end
  object P7376: TPanel
  end
  object P7377: TPanel
  end
  object P7378: TPanel
  end
  object P7379: TPanel
  end
  object P7380: TPanel
  end
  object P7381: TPanel
  end
  object P7382: TPanel
  end
  object P7383: TPanel
  end
  object P7384: TPanel
  end
  object P7385: TPanel
  end
  object P7386: TPanel
  end
  object P7387: TPanel
  end
  object P7388: TPanel
  end
  object P7389: TPanel
  end
  object P7390: TPanel
  end
  object P7391: TPanel
  end
  object P7392: TPanel
  end
  object P7393: TPanel
  end
  object P7394: TPanel
  end
  object P7395: TPanel
  end
  object P7396: TPanel
  end
  object P7397: TPanel
  end
  object P7398: TPanel
  end
  object P7399: TPanel
  end
  object P7400: TPanel
  end
  object P7401: TPanel
  end
  object P7402: TPanel
  end
  object P7403: TPanel
  end
  object P7404: TPanel
  end
  object P7405: TPanel
  end
  object P7406: TPanel
  end
  object P7407: TPanel
  end
  object P7408: TPanel
  end
  object P7409: TPanel
  end
  object P7410: TPanel
  end
  object P7411: TPanel
  end
  object P7412: TPanel
  end
  object P7413: TPanel
  end
  object P7414: TPanel
  end
  object P7415: TPanel
  end
  object P7416: TPanel
  end
  object P7417: TPanel
  end
  object P7418: TPanel
  end
  object P7419: TPanel
  end
  object P7420: TPanel
  end
  object P7421: TPanel
  end
  object P7422: TPanel
  end
  object P7423: TPanel
  end
  object P7424: TPanel
  end
  object P7425: TPanel
  end
  object P7426: TPanel
  end
  object P7427: TPanel
  end
  object P7428: TPanel
  end
  object P7429: TPanel
  end
  object P7430: TPanel
  end
  object P7431: TPanel
  end
  object P7432: TPanel
  end
  object P7433: TPanel
  end
  object P7434: TPanel
  end
  object P7435: TPanel
  end
  object P7436: TPanel
  end
  object P7437: TPanel
  end
  object P7438: TPanel
  end
  object P7439: TPanel
  end
  object P7440: TPanel
  end
  object P7441: TPanel
  end
  object P7442: TPanel
  end
  object P7443: TPanel
  end
  object P7444: TPanel
  end
  object P7445: TPanel
  end
  object P7446: TPanel
  end
  object P7447: TPanel
  end
  object P7448: TPanel
  end
  object P7449: TPanel
  end
  object P7450: TPanel
  end
  object P7451: TPanel
  end
  object P7452: TPanel
  end
  object P7453: TPanel
  end
  object P7454: TPanel
  end
  object P7455: TPanel
  end
  object P7456: TPanel
  end
  object P7457: TPanel
  end
  object P7458: TPanel
  end
  object P7459: TPanel
  end
  object P7460: TPanel
  end
  object P7461: TPanel
  end
  object P7462: TPanel
  end
  object P7463: TPanel
  end
  object P7464: TPanel
  end
  object P7465: TPanel
  end
  object P7466: TPanel
  end
  object P7467: TPanel
  end
  object P7468: TPanel
  end
  object P7469: TPanel
  end
  object P7470: TPanel
  end
  object P7471: TPanel
  end
  object P7472: TPanel
  end
  object P7473: TPanel
  end
  object P7474: TPanel
  end
  object P7475: TPanel
  end
  object P7476: TPanel
  end
  object P7477: TPanel
  end
  object P7478: TPanel
  end
  object P7479: TPanel
  end
  object P7480: TPanel
  end
  object P7481: TPanel
  end
  object P7482: TPanel
  end
  object P7483: TPanel
  end
  object P7484: TPanel
  end
  object P7485: TPanel
  end
  object P7486: TPanel
  end
  object P7487: TPanel
  end
  object P7488: TPanel
  end
  object P7489: TPanel
  end
  object P7490: TPanel
  end
  object P7491: TPanel
  end
  object P7492: TPanel
  end
  object P7493: TPanel
  end
  object P7494: TPanel
  end
  object P7495: TPanel
  end
  object P7496: TPanel
  end
  object P7497: TPanel
  end
  object P7498: TPanel
  end
  object P7499: TPanel
  end
  object P7500: TPanel
  end
  object P7501: TPanel
  end
  object P7502: TPanel
  end
  object P7503: TPanel
  end
  object P7504: TPanel
  end
  object P7505: TPanel
  end
  object P7506: TPanel
  end
  object P7507: TPanel
  end
  object P7508: TPanel
  end
  object P7509: TPanel
  end
  object P7510: TPanel
  end
  object P7511: TPanel
  end
  object P7512: TPanel
  end
  object P7513: TPanel
  end
  object P7514: TPanel
  end
  object P7515: TPanel
  end
  object P7516: TPanel
  end
  object P7517: TPanel
  end
  object P7518: TPanel
  end
  object P7519: TPanel
  end
  object P7520: TPanel
  end
  object P7521: TPanel
  end
  object P7522: TPanel
  end
  object P7523: TPanel
  end
  object P7524: TPanel
  end
  object P7525: TPanel
  end
  object P7526: TPanel
  end
  object P7527: TPanel
  end
  object P7528: TPanel
  end
  object P7529: TPanel
  end
  object P7530: TPanel
  end
  object P7531: TPanel
  end
  object P7532: TPanel
  end
  object P7533: TPanel
  end
  object P7534: TPanel
  end
  object P7535: TPanel
  end
  object P7536: TPanel
  end
  object P7537: TPanel
  end
  object P7538: TPanel
  end
  object P7539: TPanel
  end
  object P7540: TPanel
  end
  object P7541: TPanel
  end
  object P7542: TPanel
  end
  object P7543: TPanel
  end
  object P7544: TPanel
  end
  object P7545: TPanel
  end
  object P7546: TPanel
  end
  object P7547: TPanel
  end
  object P7548: TPanel
  end
  object P7549: TPanel
  end
  object P7550: TPanel
  end
  object P7551: TPanel
  end
  object P7552: TPanel
  end
  object P7553: TPanel
  end
  object P7554: TPanel
  end
  object P7555: TPanel
  end
  object P7556: TPanel
  end
  object P7557: TPanel
  end
  object P7558: TPanel
  end
  object P7559: TPanel
  end
  object P7560: TPanel
  end
  object P7561: TPanel
  end
  object P7562: TPanel
  end
  object P7563: TPanel
  end
  object P7564: TPanel
  end
  object P7565: TPanel
  end
  object P7566: TPanel
  end
  object P7567: TPanel
  end
  object P7568: TPanel
  end
  object P7569: TPanel
  end
  object P7570: TPanel
  end
  object P7571: TPanel
  end
  object P7572: TPanel
  end
  object P7573: TPanel
  end
  object P7574: TPanel
  end
  object P7575: TPanel
  end
  object P7576: TPanel
  end
  object P7577: TPanel
  end
  object P7578: TPanel
  end
  object P7579: TPanel
  end
  object P7580: TPanel
  end
  object P7581: TPanel
  end
  object P7582: TPanel
  end
  object P7583: TPanel
  end
  object P7584: TPanel
  end
  object P7585: TPanel
  end
  object P7586: TPanel
  end
  object P7587: TPanel
  end
  object P7588: TPanel
  end
  object P7589: TPanel
  end
  object P7590: TPanel
  end
  object P7591: TPanel
  end
  object P7592: TPanel
  end
  object P7593: TPanel
  end
  object P7594: TPanel
  end
  object P7595: TPanel
  end
  object P7596: TPanel
  end
  object P7597: TPanel
  end
  object P7598: TPanel
  end
  object P7599: TPanel
  end
  object P7600: TPanel
  end
  object P7601: TPanel
  end
  object P7602: TPanel
  end
  object P7603: TPanel
  end
  object P7604: TPanel
  end
  object P7605: TPanel
  end
  object P7606: TPanel
  end
  object P7607: TPanel
  end
  object P7608: TPanel
  end
  object P7609: TPanel
  end
  object P7610: TPanel
  end
  object P7611: TPanel
  end
  object P7612: TPanel
  end
  object P7613: TPanel
  end
  object P7614: TPanel
  end
  object P7615: TPanel
  end
  object P7616: TPanel
  end
  object P7617: TPanel
  end
  object P7618: TPanel
  end
  object P7619: TPanel
  end
  object P7620: TPanel
  end
  object P7621: TPanel
  end
  object P7622: TPanel
  end
  object P7623: TPanel
  end
  object P7624: TPanel
  end
  object P7625: TPanel
  end
  object P7626: TPanel
  end
  object P7627: TPanel
  end
  object P7628: TPanel
  end
  object P7629: TPanel
  end
  object P7630: TPanel
  end
  object P7631: TPanel
  end
  object P7632: TPanel
  end
  object P7633: TPanel
  end
  object P7634: TPanel
  end
  object P7635: TPanel
  end
  object P7636: TPanel
  end
  object P7637: TPanel
  end
  object P7638: TPanel
  end
  object P7639: TPanel
  end
  object P7640: TPanel
  end
  object P7641: TPanel
  end
  object P7642: TPanel
  end
  object P7643: TPanel
  end
  object P7644: TPanel
  end
  object P7645: TPanel
  end
  object P7646: TPanel
  end
  object P7647: TPanel
  end
  object P7648: TPanel
  end
  object P7649: TPanel
  end
  object P7650: TPanel
  end
  object P7651: TPanel
  end
  object P7652: TPanel
  end
  object P7653: TPanel
  end
  object P7654: TPanel
  end
  object P7655: TPanel
  end
  object P7656: TPanel
  end
  object P7657: TPanel
  end
  object P7658: TPanel
  end
  object P7659: TPanel
  end
  object P7660: TPanel
  end
  object P7661: TPanel
  end
  object P7662: TPanel
  end
  object P7663: TPanel
  end
  object P7664: TPanel
  end
  object P7665: TPanel
  end
  object P7666: TPanel
  end
  object P7667: TPanel
  end
  object P7668: TPanel
  end
  object P7669: TPanel
  end
  object P7670: TPanel
  end
  object P7671: TPanel
  end
  object P7672: TPanel
  end
  object P7673: TPanel
  end
  object P7674: TPanel
  end
  object P7675: TPanel
  end
  object P7676: TPanel
  end
  object P7677: TPanel
  end
  object P7678: TPanel
  end
  object P7679: TPanel
  end
  object P7680: TPanel
  end
  object P7681: TPanel
  end
  object P7682: TPanel
  end
  object P7683: TPanel
  end
  object P7684: TPanel
  end
  object P7685: TPanel
  end
  object P7686: TPanel
  end
  object P7687: TPanel
  end
  object P7688: TPanel
  end
  object P7689: TPanel
  end
  object P7690: TPanel
  end
  object P7691: TPanel
  end
  object P7692: TPanel
  end
  object P7693: TPanel
  end
  object P7694: TPanel
  end
  object P7695: TPanel
  end
  object P7696: TPanel
  end
  object P7697: TPanel
  end
  object P7698: TPanel
  end
  object P7699: TPanel
  end
  object P7700: TPanel
  end
  object P7701: TPanel
  end
  object P7702: TPanel
  end
  object P7703: TPanel
  end
  object P7704: TPanel
  end
  object P7705: TPanel
  end
  object P7706: TPanel
  end
  object P7707: TPanel
  end
  object P7708: TPanel
  end
  object P7709: TPanel
  end
  object P7710: TPanel
  end
  object P7711: TPanel
  end
  object P7712: TPanel
  end
  object P7713: TPanel
  end
  object P7714: TPanel
  end
  object P7715: TPanel
  end
  object P7716: TPanel
  end
  object P7717: TPanel
  end
  object P7718: TPanel
  end
  object P7719: TPanel
  end
  object P7720: TPanel
  end
  object P7721: TPanel
  end
  object P7722: TPanel
  end
  object P7723: TPanel
  end
  object P7724: TPanel
  end
  object P7725: TPanel
  end
  object P7726: TPanel
  end
  object P7727: TPanel
  end
  object P7728: TPanel
  end
  object P7729: TPanel
  end
  object P7730: TPanel
  end
  object P7731: TPanel
  end
  object P7732: TPanel
  end
  object P7733: TPanel
  end
  object P7734: TPanel
  end
  object P7735: TPanel
  end
  object P7736: TPanel
  end
  object P7737: TPanel
  end
  object P7738: TPanel
  end
  object P7739: TPanel
  end
  object P7740: TPanel
  end
  object P7741: TPanel
  end
  object P7742: TPanel
  end
  object P7743: TPanel
  end
  object P7744: TPanel
  end
  object P7745: TPanel
  end
  object P7746: TPanel
  end
  object P7747: TPanel
  end
  object P7748: TPanel
  end
  object P7749: TPanel
  end
  object P7750: TPanel
  end
  object P7751: TPanel
  end
  object P7752: TPanel
  end
  object P7753: TPanel
  end
  object P7754: TPanel
  end
  object P7755: TPanel
  end
  object P7756: TPanel
  end
  object P7757: TPanel
  end
  object P7758: TPanel
  end
  object P7759: TPanel
  end
  object P7760: TPanel
  end
  object P7761: TPanel
  end
  object P7762: TPanel
  end
  object P7763: TPanel
  end
  object P7764: TPanel
  end
  object P7765: TPanel
  end
  object P7766: TPanel
  end
  object P7767: TPanel
  end
  object P7768: TPanel
  end
  object P7769: TPanel
  end
  object P7770: TPanel
  end
  object P7771: TPanel
  end
  object P7772: TPanel
  end
  object P7773: TPanel
  end
  object P7774: TPanel
  end
  object P7775: TPanel
  end
  object P7776: TPanel
  end
  object P7777: TPanel
  end
  object P7778: TPanel
  end
  object P7779: TPanel
  end
  object P7780: TPanel
  end
  object P7781: TPanel
  end
  object P7782: TPanel
  end
  object P7783: TPanel
  end
  object P7784: TPanel
  end
  object P7785: TPanel
  end
  object P7786: TPanel
  end
  object P7787: TPanel
  end
  object P7788: TPanel
  end
  object P7789: TPanel
  end
  object P7790: TPanel
  end
  object P7791: TPanel
  end
  object P7792: TPanel
  end
  object P7793: TPanel
  end
  object P7794: TPanel
  end
  object P7795: TPanel
  end
  object P7796: TPanel
  end
  object P7797: TPanel
  end
  object P7798: TPanel
  end
  object P7799: TPanel
  end
  object P7800: TPanel
  end
  object P7801: TPanel
  end
  object P7802: TPanel
  end
  object P7803: TPanel
  end
  object P7804: TPanel
  end
  object P7805: TPanel
  end
  object P7806: TPanel
  end
  object P7807: TPanel
  end
  object P7808: TPanel
  end
  object P7809: TPanel
  end
  object P7810: TPanel
  end
  object P7811: TPanel
  end
  object P7812: TPanel
  end
  object P7813: TPanel
  end
  object P7814: TPanel
  end
  object P7815: TPanel
  end
  object P7816: TPanel
  end
  object P7817: TPanel
  end
  object P7818: TPanel
  end
  object P7819: TPanel
  end
  object P7820: TPanel
  end
  object P7821: TPanel
  end
  object P7822: TPanel
  end
  object P7823: TPanel
  end
  object P7824: TPanel
  end
  object P7825: TPanel
  end
  object P7826: TPanel
  end
  object P7827: TPanel
  end
  object P7828: TPanel
  end
  object P7829: TPanel
  end
  object P7830: TPanel
  end
  object P7831: TPanel
  end
  object P7832: TPanel
  end
  object P7833: TPanel
  end
  object P7834: TPanel
  end
  object P7835: TPanel
  end
  object P7836: TPanel
  end
  object P7837: TPanel
  end
  object P7838: TPanel
  end
  object P7839: TPanel
  end
  object P7840: TPanel
  end
  object P7841: TPanel
  end
  object P7842: TPanel
  end
  object P7843: TPanel
  end
  object P7844: TPanel
  end
  object P7845: TPanel
  end
  object P7846: TPanel
  end
  object P7847: TPanel
  end
  object P7848: TPanel
  end
  object P7849: TPanel
  end
  object P7850: TPanel
  end
  object P7851: TPanel
  end
  object P7852: TPanel
  end
  object P7853: TPanel
  end
  object P7854: TPanel
  end
  object P7855: TPanel
  end
  object P7856: TPanel
  end
  object P7857: TPanel
  end
  object P7858: TPanel
  end
  object P7859: TPanel
  end
  object P7860: TPanel
  end
  object P7861: TPanel
  end
  object P7862: TPanel
  end
  object P7863: TPanel
  end
  object P7864: TPanel
  end
  object P7865: TPanel
  end
  object P7866: TPanel
  end
  object P7867: TPanel
  end
  object P7868: TPanel
  end
  object P7869: TPanel
  end
  object P7870: TPanel
  end
  object P7871: TPanel
  end
  object P7872: TPanel
  end
  object P7873: TPanel
  end
  object P7874: TPanel
  end
  object P7875: TPanel
  end
  object P7876: TPanel
  end
  object P7877: TPanel
  end
  object P7878: TPanel
  end
  object P7879: TPanel
  end
  object P7880: TPanel
  end
  object P7881: TPanel
  end
  object P7882: TPanel
  end
  object P7883: TPanel
  end
  object P7884: TPanel
  end
  object P7885: TPanel
  end
  object P7886: TPanel
  end
  object P7887: TPanel
  end
  object P7888: TPanel
  end
  object P7889: TPanel
  end
  object P7890: TPanel
  end
  object P7891: TPanel
  end
  object P7892: TPanel
  end
  object P7893: TPanel
  end
  object P7894: TPanel
  end
  object P7895: TPanel
  end
  object P7896: TPanel
  end
  object P7897: TPanel
  end
  object P7898: TPanel
  end
  object P7899: TPanel
  end
  object P7900: TPanel
  end
  object P7901: TPanel
  end
  object P7902: TPanel
  end
  object P7903: TPanel
  end
  object P7904: TPanel
  end
  object P7905: TPanel
  end
  object P7906: TPanel
  end
  object P7907: TPanel
  end
  object P7908: TPanel
  end
  object P7909: TPanel
  end
  object P7910: TPanel
  end
  object P7911: TPanel
  end
  object P7912: TPanel
  end
  object P7913: TPanel
  end
  object P7914: TPanel
  end
  object P7915: TPanel
  end
  object P7916: TPanel
  end
  object P7917: TPanel
  end
  object P7918: TPanel
  end
  object P7919: TPanel
  end
  object P7920: TPanel
  end
  object P7921: TPanel
  end
  object P7922: TPanel
  end
  object P7923: TPanel
  end
  object P7924: TPanel
  end
  object P7925: TPanel
  end
  object P7926: TPanel
  end
  object P7927: TPanel
  end
  object P7928: TPanel
  end
  object P7929: TPanel
  end
  object P7930: TPanel
  end
  object P7931: TPanel
  end
  object P7932: TPanel
  end
  object P7933: TPanel
  end
  object P7934: TPanel
  end
  object P7935: TPanel
  end
  object P7936: TPanel
  end
  object P7937: TPanel
  end
  object P7938: TPanel
  end
  object P7939: TPanel
  end
  object P7940: TPanel
  end
  object P7941: TPanel
  end
  object P7942: TPanel
  end
  object P7943: TPanel
  end
  object P7944: TPanel
  end
  object P7945: TPanel
  end
  object P7946: TPanel
  end
  object P7947: TPanel
  end
  object P7948: TPanel
  end
  object P7949: TPanel
  end
  object P7950: TPanel
  end
  object P7951: TPanel
  end
  object P7952: TPanel
  end
  object P7953: TPanel
  end
  object P7954: TPanel
  end
  object P7955: TPanel
  end
  object P7956: TPanel
  end
  object P7957: TPanel
  end
  object P7958: TPanel
  end
  object P7959: TPanel
  end
  object P7960: TPanel
  end
  object P7961: TPanel
  end
  object P7962: TPanel
  end
  object P7963: TPanel
  end
  object P7964: TPanel
  end
  object P7965: TPanel
  end
  object P7966: TPanel
  end
  object P7967: TPanel
  end
  object P7968: TPanel
  end
  object P7969: TPanel
  end
  object P7970: TPanel
  end
  object P7971: TPanel
  end
  object P7972: TPanel
  end
  object P7973: TPanel
  end
  object P7974: TPanel
  end
  object P7975: TPanel
  end
  object P7976: TPanel
  end
  object P7977: TPanel
  end
  object P7978: TPanel
  end
  object P7979: TPanel
  end
  object P7980: TPanel
  end
  object P7981: TPanel
  end
  object P7982: TPanel
  end
  object P7983: TPanel
  end
  object P7984: TPanel
  end
  object P7985: TPanel
  end
  object P7986: TPanel
  end
  object P7987: TPanel
  end
  object P7988: TPanel
  end
  object P7989: TPanel
  end
  object P7990: TPanel
  end
  object P7991: TPanel
  end
  object P7992: TPanel
  end
  object P7993: TPanel
  end
  object P7994: TPanel
  end
  object P7995: TPanel
  end
  object P7996: TPanel
  end
  object P7997: TPanel
  end
  object P7998: TPanel
  end
  object P7999: TPanel
  end
  object P8000: TPanel
  end
  object P8001: TPanel
  end
  object P8002: TPanel
  end
  object P8003: TPanel
  end
  object P8004: TPanel
  end
  object P8005: TPanel
  end
  object P8006: TPanel
  end
  object P8007: TPanel
  end
  object P8008: TPanel
  end
  object P8009: TPanel
  end
  object P8010: TPanel
  end
  object P8011: TPanel
  end
  object P8012: TPanel
  end
  object P8013: TPanel
  end
  object P8014: TPanel
  end
  object P8015: TPanel
  end
  object P8016: TPanel
  end
  object P8017: TPanel
  end
  object P8018: TPanel
  end
  object P8019: TPanel
  end
  object P8020: TPanel
  end
  object P8021: TPanel
  end
  object P8022: TPanel
  end
  object P8023: TPanel
  end
  object P8024: TPanel
  end
  object P8025: TPanel
  end
  object P8026: TPanel
  end
  object P8027: TPanel
  end
  object P8028: TPanel
  end
  object P8029: TPanel
  end
  object P8030: TPanel
  end
  object P8031: TPanel
  end
  object P8032: TPanel
  end
  object P8033: TPanel
  end
  object P8034: TPanel
  end
  object P8035: TPanel
  end
  object P8036: TPanel
  end
  object P8037: TPanel
  end
  object P8038: TPanel
  end
  object P8039: TPanel
  end
  object P8040: TPanel
  end
  object P8041: TPanel
  end
  object P8042: TPanel
  end
  object P8043: TPanel
  end
  object P8044: TPanel
  end
  object P8045: TPanel
  end
  object P8046: TPanel
  end
  object P8047: TPanel
  end
  object P8048: TPanel
  end
  object P8049: TPanel
  end
  object P8050: TPanel
  end
  object P8051: TPanel
  end
  object P8052: TPanel
  end
  object P8053: TPanel
  end
  object P8054: TPanel
  end
  object P8055: TPanel
  end
  object P8056: TPanel
  end
  object P8057: TPanel
  end
  object P8058: TPanel
  end
  object P8059: TPanel
  end
  object P8060: TPanel
  end
  object P8061: TPanel
  end
  object P8062: TPanel
  end
  object P8063: TPanel
  end
  object P8064: TPanel
  end
  object P8065: TPanel
  end
  object P8066: TPanel
  end
  object P8067: TPanel
  end
  object P8068: TPanel
  end
  object P8069: TPanel
  end
  object P8070: TPanel
  end
  object P8071: TPanel
  end
  object P8072: TPanel
  end
  object P8073: TPanel
  end
  object P8074: TPanel
  end
  object P8075: TPanel
  end
  object P8076: TPanel
  end
  object P8077: TPanel
  end
  object P8078: TPanel
  end
  object P8079: TPanel
  end
  object P8080: TPanel
  end
  object P8081: TPanel
  end
  object P8082: TPanel
  end
  object P8083: TPanel
  end
  object P8084: TPanel
  end
  object P8085: TPanel
  end
  object P8086: TPanel
  end
  object P8087: TPanel
  end
  object P8088: TPanel
  end
  object P8089: TPanel
  end
  object P8090: TPanel
  end
  object P8091: TPanel
  end
  object P8092: TPanel
  end
  object P8093: TPanel
  end
  object P8094: TPanel
  end
  object P8095: TPanel
  end
  object P8096: TPanel
  end
  object P8097: TPanel
  end
  object P8098: TPanel
  end
  object P8099: TPanel
  end
  object P8100: TPanel
  end
  object P8101: TPanel
  end
  object P8102: TPanel
  end
  object P8103: TPanel
  end
  object P8104: TPanel
  end
  object P8105: TPanel
  end
  object P8106: TPanel
  end
  object P8107: TPanel
  end
  object P8108: TPanel
  end
  object P8109: TPanel
  end
  object P8110: TPanel
  end
  object P8111: TPanel
  end
  object P8112: TPanel
  end
  object P8113: TPanel
  end
  object P8114: TPanel
  end
  object P8115: TPanel
  end
  object P8116: TPanel
  end
  object P8117: TPanel
  end
  object P8118: TPanel
  end
  object P8119: TPanel
  end
  object P8120: TPanel
  end
  object P8121: TPanel
  end
  object P8122: TPanel
  end
  object P8123: TPanel
  end
  object P8124: TPanel
  end
  object P8125: TPanel
  end
  object P8126: TPanel
  end
  object P8127: TPanel
  end
  object P8128: TPanel
  end
  object P8129: TPanel
  end
  object P8130: TPanel
  end
  object P8131: TPanel
  end
  object P8132: TPanel
  end
  object P8133: TPanel
  end
  object P8134: TPanel
  end
  object P8135: TPanel
  end
  object P8136: TPanel
  end
  object P8137: TPanel
  end
  object P8138: TPanel
  end
  object P8139: TPanel
  end
  object P8140: TPanel
  end
  object P8141: TPanel
  end
  object P8142: TPanel
  end
  object P8143: TPanel
  end
  object P8144: TPanel
  end
  object P8145: TPanel
  end
  object P8146: TPanel
  end
  object P8147: TPanel
  end
  object P8148: TPanel
  end
  object P8149: TPanel
  end
  object P8150: TPanel
  end
  object P8151: TPanel
  end
  object P8152: TPanel
  end
  object P8153: TPanel
  end
  object P8154: TPanel
  end
  object P8155: TPanel
  end
  object P8156: TPanel
  end
  object P8157: TPanel
  end
  object P8158: TPanel
  end
  object P8159: TPanel
  end
  object P8160: TPanel
  end
  object P8161: TPanel
  end
  object P8162: TPanel
  end
  object P8163: TPanel
  end
  object P8164: TPanel
  end
  object P8165: TPanel
  end
  object P8166: TPanel
  end
  object P8167: TPanel
  end
  object P8168: TPanel
  end
  object P8169: TPanel
  end
  object P8170: TPanel
  end
  object P8171: TPanel
  end
  object P8172: TPanel
  end
  object P8173: TPanel
  end
  object P8174: TPanel
  end
  object P8175: TPanel
  end
  object P8176: TPanel
  end
  object P8177: TPanel
  end
  object P8178: TPanel
  end
  object P8179: TPanel
  end
  object P8180: TPanel
  end
  object P8181: TPanel
  end
  object P8182: TPanel
  end
  object P8183: TPanel
  end
  object P8184: TPanel
  end
  object P8185: TPanel
  end
  object P8186: TPanel
  end
  object P8187: TPanel
  end
  object P8188: TPanel
  end
  object P8189: TPanel
  end
  object P8190: TPanel
  end
  object P8191: TPanel
  end
  object P8192: TPanel
  end
  object P8193: TPanel
  end
  object P8194: TPanel
  end
  object P8195: TPanel
  end
  object P8196: TPanel
  end
  object P8197: TPanel
  end
  object P8198: TPanel
  end
  object P8199: TPanel
  end
  object P8200: TPanel
  end
  object P8201: TPanel
  end
  object P8202: TPanel
  end
  object P8203: TPanel
  end
  object P8204: TPanel
  end
  object P8205: TPanel
  end
  object P8206: TPanel
  end
  object P8207: TPanel
  end
  object P8208: TPanel
  end
  object P8209: TPanel
  end
  object P8210: TPanel
  end
  object P8211: TPanel
  end
  object P8212: TPanel
  end
  object P8213: TPanel
  end
  object P8214: TPanel
  end
  object P8215: TPanel
  end
  object P8216: TPanel
  end
  object P8217: TPanel
  end
  object P8218: TPanel
  end
  object P8219: TPanel
  end
  object P8220: TPanel
  end
  object P8221: TPanel
  end
  object P8222: TPanel
  end
  object P8223: TPanel
  end
  object P8224: TPanel
  end
  object P8225: TPanel
  end
  object P8226: TPanel
  end
  object P8227: TPanel
  end
  object P8228: TPanel
  end
  object P8229: TPanel
  end
  object P8230: TPanel
  end
  object P8231: TPanel
  end
  object P8232: TPanel
  end
  object P8233: TPanel
  end
  object P8234: TPanel
  end
  object P8235: TPanel
  end
  object P8236: TPanel
  end
  object P8237: TPanel
  end
  object P8238: TPanel
  end
  object P8239: TPanel
  end
  object P8240: TPanel
  end
  object P8241: TPanel
  end
  object P8242: TPanel
  end
  object P8243: TPanel
  end
  object P8244: TPanel
  end
  object P8245: TPanel
  end
  object P8246: TPanel
  end
  object P8247: TPanel
  end
  object P8248: TPanel
  end
  object P8249: TPanel
  end
  object P8250: TPanel
  end
  object P8251: TPanel
  end
  object P8252: TPanel
  end
  object P8253: TPanel
  end
  object P8254: TPanel
  end
  object P8255: TPanel
  end
  object P8256: TPanel
  end
  object P8257: TPanel
  end
  object P8258: TPanel
  end
  object P8259: TPanel
  end
  object P8260: TPanel
  end
  object P8261: TPanel
  end
  object P8262: TPanel
  end
  object P8263: TPanel
  end
  object P8264: TPanel
  end
  object P8265: TPanel
  end
  object P8266: TPanel
  end
  object P8267: TPanel
  end
  object P8268: TPanel
  end
  object P8269: TPanel
  end
  object P8270: TPanel
  end
  object P8271: TPanel
  end
  object P8272: TPanel
  end
  object P8273: TPanel
  end
  object P8274: TPanel
  end
  object P8275: TPanel
  end
  object P8276: TPanel
  end
  object P8277: TPanel
  end
  object P8278: TPanel
  end
  object P8279: TPanel
  end
  object P8280: TPanel
  end
  object P8281: TPanel
  end
  object P8282: TPanel
  end
  object P8283: TPanel
  end
  object P8284: TPanel
  end
  object P8285: TPanel
  end
  object P8286: TPanel
  end
  object P8287: TPanel
  end
  object P8288: TPanel
  end
  object P8289: TPanel
  end
  object P8290: TPanel
  end
  object P8291: TPanel
  end
  object P8292: TPanel
  end
  object P8293: TPanel
  end
  object P8294: TPanel
  end
  object P8295: TPanel
  end
  object P8296: TPanel
  end
  object P8297: TPanel
  end
  object P8298: TPanel
  end
  object P8299: TPanel
  end
  object P8300: TPanel
  end
  object P8301: TPanel
  end
  object P8302: TPanel
  end
  object P8303: TPanel
  end
  object P8304: TPanel
  end
  object P8305: TPanel
  end
  object P8306: TPanel
  end
  object P8307: TPanel
  end
  object P8308: TPanel
  end
  object P8309: TPanel
  end
  object P8310: TPanel
  end
  object P8311: TPanel
  end
  object P8312: TPanel
  end
  object P8313: TPanel
  end
  object P8314: TPanel
  end
  object P8315: TPanel
  end
  object P8316: TPanel
  end
  object P8317: TPanel
  end
  object P8318: TPanel
  end
  object P8319: TPanel
  end
  object P8320: TPanel
  end
  object P8321: TPanel
  end
  object P8322: TPanel
  end
  object P8323: TPanel
  end
  object P8324: TPanel
  end
  object P8325: TPanel
  end
  object P8326: TPanel
  end
  object P8327: TPanel
  end
  object P8328: TPanel
  end
  object P8329: TPanel
  end
  object P8330: TPanel
  end
  object P8331: TPanel
  end
  object P8332: TPanel
  end
  object P8333: TPanel
  end
  object P8334: TPanel
  end
  object P8335: TPanel
  end
  object P8336: TPanel
  end
  object P8337: TPanel
  end
  object P8338: TPanel
  end
  object P8339: TPanel
  end
  object P8340: TPanel
  end
  object P8341: TPanel
  end
  object P8342: TPanel
  end
  object P8343: TPanel
  end
  object P8344: TPanel
  end
  object P8345: TPanel
  end
  object P8346: TPanel
  end
  object P8347: TPanel
  end
  object P8348: TPanel
  end
  object P8349: TPanel
  end
  object P8350: TPanel
  end
  object P8351: TPanel
  end
  object P8352: TPanel
  end
  object P8353: TPanel
  end
  object P8354: TPanel
  end
  object P8355: TPanel
  end
  object P8356: TPanel
  end
  object P8357: TPanel
  end
  object P8358: TPanel
  end
  object P8359: TPanel
  end
  object P8360: TPanel
  end
  object P8361: TPanel
  end
  object P8362: TPanel
  end
  object P8363: TPanel
  end
  object P8364: TPanel
  end
  object P8365: TPanel
  end
  object P8366: TPanel
  end
  object P8367: TPanel
  end
  object P8368: TPanel
  end
  object P8369: TPanel
  end
  object P8370: TPanel
  end
  object P8371: TPanel
  end
  object P8372: TPanel
  end
  object P8373: TPanel
  end
  object P8374: TPanel
  end
  object P8375: TPanel
  end
  object P8376: TPanel
  end
  object P8377: TPanel
  end
  object P8378: TPanel
  end
  object P8379: TPanel
  end
  object P8380: TPanel
  end
  object P8381: TPanel
  end
  object P8382: TPanel
  end
  object P8383: TPanel
  end
  object P8384: TPanel
  end
  object P8385: TPanel
  end
  object P8386: TPanel
  end
  object P8387: TPanel
  end
  object P8388: TPanel
  end
  object P8389: TPanel
  end
  object P8390: TPanel
  end
  object P8391: TPanel
  end
  object P8392: TPanel
  end
  object P8393: TPanel
  end
  object P8394: TPanel
  end
  object P8395: TPanel
  end
  object P8396: TPanel
  end
  object P8397: TPanel
  end
  object P8398: TPanel
  end
  object P8399: TPanel
  end
  object P8400: TPanel
  end
  object P8401: TPanel
  end
  object P8402: TPanel
  end
  object P8403: TPanel
  end
  object P8404: TPanel
  end
  object P8405: TPanel
  end
  object P8406: TPanel
  end
  object P8407: TPanel
  end
  object P8408: TPanel
  end
  object P8409: TPanel
  end
  object P8410: TPanel
  end
  object P8411: TPanel
  end
  object P8412: TPanel
  end
  object P8413: TPanel
  end
  object P8414: TPanel
  end
  object P8415: TPanel
  end
  object P8416: TPanel
  end
  object P8417: TPanel
  end
  object P8418: TPanel
  end
  object P8419: TPanel
  end
  object P8420: TPanel
  end
  object P8421: TPanel
  end
  object P8422: TPanel
  end
  object P8423: TPanel
  end
  object P8424: TPanel
  end
  object P8425: TPanel
  end
  object P8426: TPanel
  end
  object P8427: TPanel
  end
  object P8428: TPanel
  end
  object P8429: TPanel
  end
  object P8430: TPanel
  end
  object P8431: TPanel
  end
  object P8432: TPanel
  end
  object P8433: TPanel
  end
  object P8434: TPanel
  end
  object P8435: TPanel
  end
  object P8436: TPanel
  end
  object P8437: TPanel
  end
  object P8438: TPanel
  end
  object P8439: TPanel
  end
  object P8440: TPanel
  end
  object P8441: TPanel
  end
  object P8442: TPanel
  end
  object P8443: TPanel
  end
  object P8444: TPanel
  end
  object P8445: TPanel
  end
  object P8446: TPanel
  end
  object P8447: TPanel
  end
  object P8448: TPanel
  end
  object P8449: TPanel
  end
  object P8450: TPanel
  end
  object P8451: TPanel
  end
  object P8452: TPanel
  end
  object P8453: TPanel
  end
  object P8454: TPanel
  end
  object P8455: TPanel
  end
  object P8456: TPanel
  end
  object P8457: TPanel
  end
  object P8458: TPanel
  end
  object P8459: TPanel
  end
  object P8460: TPanel
  end
  object P8461: TPanel
  end
  object P8462: TPanel
  end
  object P8463: TPanel
  end
  object P8464: TPanel
  end
  object P8465: TPanel
  end
  object P8466: TPanel
  end
  object P8467: TPanel
  end
  object P8468: TPanel
  end
  object P8469: TPanel
  end
  object P8470: TPanel
  end
  object P8471: TPanel
  end
  object P8472: TPanel
  end
  object P8473: TPanel
  end
  object P8474: TPanel
  end
  object P8475: TPanel
  end
  object P8476: TPanel
  end
  object P8477: TPanel
  end
  object P8478: TPanel
  end
  object P8479: TPanel
  end
  object P8480: TPanel
  end
  object P8481: TPanel
  end
  object P8482: TPanel
  end
  object P8483: TPanel
  end
  object P8484: TPanel
  end
  object P8485: TPanel
  end
  object P8486: TPanel
  end
  object P8487: TPanel
  end
  object P8488: TPanel
  end
  object P8489: TPanel
  end
  object P8490: TPanel
  end
  object P8491: TPanel
  end
  object P8492: TPanel
  end
  object P8493: TPanel
  end
  object P8494: TPanel
  end
  object P8495: TPanel
  end
  object P8496: TPanel
  end
  object P8497: TPanel
  end
  object P8498: TPanel
  end
  object P8499: TPanel
  end
  object P8500: TPanel
  end
  object P8501: TPanel
  end
  object P8502: TPanel
  end
  object P8503: TPanel
  end
  object P8504: TPanel
  end
  object P8505: TPanel
  end
  object P8506: TPanel
  end
  object P8507: TPanel
  end
  object P8508: TPanel
  end
  object P8509: TPanel
  end
  object P8510: TPanel
  end
  object P8511: TPanel
  end
  object P8512: TPanel
  end
  object P8513: TPanel
  end
  object P8514: TPanel
  end
  object P8515: TPanel
  end
  object P8516: TPanel
  end
  object P8517: TPanel
  end
  object P8518: TPanel
  end
  object P8519: TPanel
  end
  object P8520: TPanel
  end
  object P8521: TPanel
  end
  object P8522: TPanel
  end
  object P8523: TPanel
  end
  object P8524: TPanel
  end
  object P8525: TPanel
  end
  object P8526: TPanel
  end
  object P8527: TPanel
  end
  object P8528: TPanel
  end
  object P8529: TPanel
  end
  object P8530: TPanel
  end
  object P8531: TPanel
  end
  object P8532: TPanel
  end
  object P8533: TPanel
  end
  object P8534: TPanel
  end
  object P8535: TPanel
  end
  object P8536: TPanel
  end
  object P8537: TPanel
  end
  object P8538: TPanel
  end
  object P8539: TPanel
  end
  object P8540: TPanel
  end
  object P8541: TPanel
  end
  object P8542: TPanel
  end
  object P8543: TPanel
  end
  object P8544: TPanel
  end
  object P8545: TPanel
  end
  object P8546: TPanel
  end
  object P8547: TPanel
  end
  object P8548: TPanel
  end
  object P8549: TPanel
  end
  object P8550: TPanel
  end
  object P8551: TPanel
  end
  object P8552: TPanel
  end
  object P8553: TPanel
  end
  object P8554: TPanel
  end
  object P8555: TPanel
  end
  object P8556: TPanel
  end
  object P8557: TPanel
  end
  object P8558: TPanel
  end
  object P8559: TPanel
  end
  object P8560: TPanel
  end
  object P8561: TPanel
  end
  object P8562: TPanel
  end
  object P8563: TPanel
  end
  object P8564: TPanel
  end
  object P8565: TPanel
  end
  object P8566: TPanel
  end
  object P8567: TPanel
  end
  object P8568: TPanel
  end
  object P8569: TPanel
  end
  object P8570: TPanel
  end
  object P8571: TPanel
  end
  object P8572: TPanel
  end
  object P8573: TPanel
  end
  object P8574: TPanel
  end
  object P8575: TPanel
  end
  object P8576: TPanel
  end
  object P8577: TPanel
  end
  object P8578: TPanel
  end
  object P8579: TPanel
  end
  object P8580: TPanel
  end
  object P8581: TPanel
  end
  object P8582: TPanel
  end
  object P8583: TPanel
  end
  object P8584: TPanel
  end
  object P8585: TPanel
  end
  object P8586: TPanel
  end
  object P8587: TPanel
  end
  object P8588: TPanel
  end
  object P8589: TPanel
  end
  object P8590: TPanel
  end
  object P8591: TPanel
  end
  object P8592: TPanel
  end
  object P8593: TPanel
  end
  object P8594: TPanel
  end
  object P8595: TPanel
  end
  object P8596: TPanel
  end
  object P8597: TPanel
  end
  object P8598: TPanel
  end
  object P8599: TPanel
  end
  object P8600: TPanel
  end
  object P8601: TPanel
  end
  object P8602: TPanel
  end
  object P8603: TPanel
  end
  object P8604: TPanel
  end
  object P8605: TPanel
  end
  object P8606: TPanel
  end
  object P8607: TPanel
  end
  object P8608: TPanel
  end
  object P8609: TPanel
  end
  object P8610: TPanel
  end
  object P8611: TPanel
  end
  object P8612: TPanel
  end
  object P8613: TPanel
  end
  object P8614: TPanel
  end
  object P8615: TPanel
  end
  object P8616: TPanel
  end
  object P8617: TPanel
  end
  object P8618: TPanel
  end
  object P8619: TPanel
  end
  object P8620: TPanel
  end
  object P8621: TPanel
  end
  object P8622: TPanel
  end
  object P8623: TPanel
  end
  object P8624: TPanel
  end
  object P8625: TPanel
  end
  object P8626: TPanel
  end
  object P8627: TPanel
  end
  object P8628: TPanel
  end
  object P8629: TPanel
  end
  object P8630: TPanel
  end
  object P8631: TPanel
  end
  object P8632: TPanel
  end
  object P8633: TPanel
  end
  object P8634: TPanel
  end
  object P8635: TPanel
  end
  object P8636: TPanel
  end
  object P8637: TPanel
  end
  object P8638: TPanel
  end
  object P8639: TPanel
  end
  object P8640: TPanel
  end
  object P8641: TPanel
  end
  object P8642: TPanel
  end
  object P8643: TPanel
  end
  object P8644: TPanel
  end
  object P8645: TPanel
  end
  object P8646: TPanel
  end
  object P8647: TPanel
  end
  object P8648: TPanel
  end
  object P8649: TPanel
  end
  object P8650: TPanel
  end
  object P8651: TPanel
  end
  object P8652: TPanel
  end
  object P8653: TPanel
  end
  object P8654: TPanel
  end
  object P8655: TPanel
  end
  object P8656: TPanel
  end
  object P8657: TPanel
  end
  object P8658: TPanel
  end
  object P8659: TPanel
  end
  object P8660: TPanel
  end
  object P8661: TPanel
  end
  object P8662: TPanel
  end
  object P8663: TPanel
  end
  object P8664: TPanel
  end
  object P8665: TPanel
  end
  object P8666: TPanel
  end
  object P8667: TPanel
  end
  object P8668: TPanel
  end
  object P8669: TPanel
  end
  object P8670: TPanel
  end
  object P8671: TPanel
  end
  object P8672: TPanel
  end
  object P8673: TPanel
  end
  object P8674: TPanel
  end
  object P8675: TPanel
  end
  object P8676: TPanel
  end
  object P8677: TPanel
  end
  object P8678: TPanel
  end
  object P8679: TPanel
  end
  object P8680: TPanel
  end
  object P8681: TPanel
  end
  object P8682: TPanel
  end
  object P8683: TPanel
  end
  object P8684: TPanel
  end
  object P8685: TPanel
  end
  object P8686: TPanel
  end
  object P8687: TPanel
  end
  object P8688: TPanel
  end
  object P8689: TPanel
  end
  object P8690: TPanel
  end
  object P8691: TPanel
  end
  object P8692: TPanel
  end
  object P8693: TPanel
  end
  object P8694: TPanel
  end
  object P8695: TPanel
  end
  object P8696: TPanel
  end
  object P8697: TPanel
  end
  object P8698: TPanel
  end
  object P8699: TPanel
  end
  object P8700: TPanel
  end
  object P8701: TPanel
  end
  object P8702: TPanel
  end
  object P8703: TPanel
  end
  object P8704: TPanel
  end
  object P8705: TPanel
  end
  object P8706: TPanel
  end
  object P8707: TPanel
  end
  object P8708: TPanel
  end
  object P8709: TPanel
  end
  object P8710: TPanel
  end
  object P8711: TPanel
  end
  object P8712: TPanel
  end
  object P8713: TPanel
  end
  object P8714: TPanel
  end
  object P8715: TPanel
  end
  object P8716: TPanel
  end
  object P8717: TPanel
  end
  object P8718: TPanel
  end
  object P8719: TPanel
  end
  object P8720: TPanel
  end
  object P8721: TPanel
  end
  object P8722: TPanel
  end
  object P8723: TPanel
  end
  object P8724: TPanel
  end
  object P8725: TPanel
  end
  object P8726: TPanel
  end
  object P8727: TPanel
  end
  object P8728: TPanel
  end
  object P8729: TPanel
  end
  object P8730: TPanel
  end
  object P8731: TPanel
  end
  object P8732: TPanel
  end
  object P8733: TPanel
  end
  object P8734: TPanel
  end
  object P8735: TPanel
  end
  object P8736: TPanel
  end
  object P8737: TPanel
  end
  object P8738: TPanel
  end
  object P8739: TPanel
  end
  object P8740: TPanel
  end
  object P8741: TPanel
  end
  object P8742: TPanel
  end
  object P8743: TPanel
  end
  object P8744: TPanel
  end
  object P8745: TPanel
  end
  object P8746: TPanel
  end
  object P8747: TPanel
  end
  object P8748: TPanel
  end
  object P8749: TPanel
  end
  object P8750: TPanel
  end
  object P8751: TPanel
  end
  object P8752: TPanel
  end
  object P8753: TPanel
  end
  object P8754: TPanel
  end
  object P8755: TPanel
  end
  object P8756: TPanel
  end
  object P8757: TPanel
  end
  object P8758: TPanel
  end
  object P8759: TPanel
  end
  object P8760: TPanel
  end
  object P8761: TPanel
  end
  object P8762: TPanel
  end
  object P8763: TPanel
  end
  object P8764: TPanel
  end
  object P8765: TPanel
  end
  object P8766: TPanel
  end
  object P8767: TPanel
  end
  object P8768: TPanel
  end
  object P8769: TPanel
  end
  object P8770: TPanel
  end
  object P8771: TPanel
  end
  object P8772: TPanel
  end
  object P8773: TPanel
  end
  object P8774: TPanel
  end
  object P8775: TPanel
  end
  object P8776: TPanel
  end
  object P8777: TPanel
  end
  object P8778: TPanel
  end
  object P8779: TPanel
  end
  object P8780: TPanel
  end
  object P8781: TPanel
  end
  object P8782: TPanel
  end
  object P8783: TPanel
  end
  object P8784: TPanel
  end
  object P8785: TPanel
  end
  object P8786: TPanel
  end
  object P8787: TPanel
  end
  object P8788: TPanel
  end
  object P8789: TPanel
  end
  object P8790: TPanel
  end
  object P8791: TPanel
  end
  object P8792: TPanel
  end
  object P8793: TPanel
  end
  object P8794: TPanel
  end
  object P8795: TPanel
  end
  object P8796: TPanel
  end
  object P8797: TPanel
  end
  object P8798: TPanel
  end
  object P8799: TPanel
  end
  object P8800: TPanel
  end
  object P8801: TPanel
  end
  object P8802: TPanel
  end
  object P8803: TPanel
  end
  object P8804: TPanel
  end
  object P8805: TPanel
  end
  object P8806: TPanel
  end
  object P8807: TPanel
  end
  object P8808: TPanel
  end
  object P8809: TPanel
  end
  object P8810: TPanel
  end
  object P8811: TPanel
  end
  object P8812: TPanel
  end
  object P8813: TPanel
  end
  object P8814: TPanel
  end
  object P8815: TPanel
  end
  object P8816: TPanel
  end
  object P8817: TPanel
  end
  object P8818: TPanel
  end
  object P8819: TPanel
  end
  object P8820: TPanel
  end
  object P8821: TPanel
  end
  object P8822: TPanel
  end
  object P8823: TPanel
  end
  object P8824: TPanel
  end
  object P8825: TPanel
  end
  object P8826: TPanel
  end
  object P8827: TPanel
  end
  object P8828: TPanel
  end
  object P8829: TPanel
  end
  object P8830: TPanel
  end
  object P8831: TPanel
  end
  object P8832: TPanel
  end
  object P8833: TPanel
  end
  object P8834: TPanel
  end
  object P8835: TPanel
  end
  object P8836: TPanel
  end
  object P8837: TPanel
  end
  object P8838: TPanel
  end
  object P8839: TPanel
  end
  object P8840: TPanel
  end
  object P8841: TPanel
  end
  object P8842: TPanel
  end
  object P8843: TPanel
  end
  object P8844: TPanel
  end
  object P8845: TPanel
  end
  object P8846: TPanel
  end
  object P8847: TPanel
  end
  object P8848: TPanel
  end
  object P8849: TPanel
  end
  object P8850: TPanel
  end
  object P8851: TPanel
  end
  object P8852: TPanel
  end
  object P8853: TPanel
  end
  object P8854: TPanel
  end
  object P8855: TPanel
  end
  object P8856: TPanel
  end
  object P8857: TPanel
  end
  object P8858: TPanel
  end
  object P8859: TPanel
  end
  object P8860: TPanel
  end
  object P8861: TPanel
  end
  object P8862: TPanel
  end
  object P8863: TPanel
  end
  object P8864: TPanel
  end
  object P8865: TPanel
  end
  object P8866: TPanel
  end
  object P8867: TPanel
  end
  object P8868: TPanel
  end
  object P8869: TPanel
  end
  object P8870: TPanel
  end
  object P8871: TPanel
  end
  object P8872: TPanel
  end
  object P8873: TPanel
  end
  object P8874: TPanel
  end
  object P8875: TPanel
  end
  object P8876: TPanel
  end
  object P8877: TPanel
  end
  object P8878: TPanel
  end
  object P8879: TPanel
  end
  object P8880: TPanel
  end
  object P8881: TPanel
  end
  object P8882: TPanel
  end
  object P8883: TPanel
  end
  object P8884: TPanel
  end
  object P8885: TPanel
  end
  object P8886: TPanel
  end
  object P8887: TPanel
  end
  object P8888: TPanel
  end
  object P8889: TPanel
  end
  object P8890: TPanel
  end
  object P8891: TPanel
  end
  object P8892: TPanel
  end
  object P8893: TPanel
  end
  object P8894: TPanel
  end
  object P8895: TPanel
  end
  object P8896: TPanel
  end
  object P8897: TPanel
  end
  object P8898: TPanel
  end
  object P8899: TPanel
  end
  object P8900: TPanel
  end
  object P8901: TPanel
  end
  object P8902: TPanel
  end
  object P8903: TPanel
  end
  object P8904: TPanel
  end
  object P8905: TPanel
  end
  object P8906: TPanel
  end
  object P8907: TPanel
  end
  object P8908: TPanel
  end
  object P8909: TPanel
  end
  object P8910: TPanel
  end
  object P8911: TPanel
  end
  object P8912: TPanel
  end
  object P8913: TPanel
  end
  object P8914: TPanel
  end
  object P8915: TPanel
  end
  object P8916: TPanel
  end
  object P8917: TPanel
  end
  object P8918: TPanel
  end
  object P8919: TPanel
  end
  object P8920: TPanel
  end
  object P8921: TPanel
  end
  object P8922: TPanel
  end
  object P8923: TPanel
  end
  object P8924: TPanel
  end
  object P8925: TPanel
  end
  object P8926: TPanel
  end
  object P8927: TPanel
  end
  object P8928: TPanel
  end
  object P8929: TPanel
  end
  object P8930: TPanel
  end
  object P8931: TPanel
  end
  object P8932: TPanel
  end
  object P8933: TPanel
  end
  object P8934: TPanel
  end
  object P8935: TPanel
  end
  object P8936: TPanel
  end
  object P8937: TPanel
  end
  object P8938: TPanel
  end
  object P8939: TPanel
  end
  object P8940: TPanel
  end
  object P8941: TPanel
  end
  object P8942: TPanel
  end
  object P8943: TPanel
  end
  object P8944: TPanel
  end
  object P8945: TPanel
  end
  object P8946: TPanel
  end
  object P8947: TPanel
  end
  object P8948: TPanel
  end
  object P8949: TPanel
  end
  object P8950: TPanel
  end
  object P8951: TPanel
  end
  object P8952: TPanel
  end
  object P8953: TPanel
  end
  object P8954: TPanel
  end
  object P8955: TPanel
  end
  object P8956: TPanel
  end
  object P8957: TPanel
  end
  object P8958: TPanel
  end
  object P8959: TPanel
  end
  object P8960: TPanel
  end
  object P8961: TPanel
  end
  object P8962: TPanel
  end
  object P8963: TPanel
  end
  object P8964: TPanel
  end
  object P8965: TPanel
  end
  object P8966: TPanel
  end
  object P8967: TPanel
  end
  object P8968: TPanel
  end
  object P8969: TPanel
  end
  object P8970: TPanel
  end
  object P8971: TPanel
  end
  object P8972: TPanel
  end
  object P8973: TPanel
  end
  object P8974: TPanel
  end
  object P8975: TPanel
  end
  object P8976: TPanel
  end
  object P8977: TPanel
  end
  object P8978: TPanel
  end
  object P8979: TPanel
  end
  object P8980: TPanel
  end
  object P8981: TPanel
  end
  object P8982: TPanel
  end
  object P8983: TPanel
  end
  object P8984: TPanel
  end
  object P8985: TPanel
  end
  object P8986: TPanel
  end
  object P8987: TPanel
  end
  object P8988: TPanel
  end
  object P8989: TPanel
  end
  object P8990: TPanel
  end
  object P8991: TPanel
  end
  object P8992: TPanel
  end
  object P8993: TPanel
  end
  object P8994: TPanel
  end
  object P8995: TPanel
  end
  object P8996: TPanel
  end
  object P8997: TPanel
  end
  object P8998: TPanel
  end
  object P8999: TPanel
  end
  object P9000: TPanel
  end
  object P9001: TPanel
  end
  object P9002: TPanel
  end
  object P9003: TPanel
  end
  object P9004: TPanel
  end
  object P9005: TPanel
  end
  object P9006: TPanel
  end
  object P9007: TPanel
  end
  object P9008: TPanel
  end
  object P9009: TPanel
  end
  object P9010: TPanel
  end
  object P9011: TPanel
  end
  object P9012: TPanel
  end
  object P9013: TPanel
  end
  object P9014: TPanel
  end
  object P9015: TPanel
  end
  object P9016: TPanel
  end
  object P9017: TPanel
  end
  object P9018: TPanel
  end
  object P9019: TPanel
  end
  object P9020: TPanel
  end
  object P9021: TPanel
  end
  object P9022: TPanel
  end
  object P9023: TPanel
  end
  object P9024: TPanel
  end
  object P9025: TPanel
  end
  object P9026: TPanel
  end
  object P9027: TPanel
  end
  object P9028: TPanel
  end
  object P9029: TPanel
  end
  object P9030: TPanel
  end
  object P9031: TPanel
  end
  object P9032: TPanel
  end
  object P9033: TPanel
  end
  object P9034: TPanel
  end
  object P9035: TPanel
  end
  object P9036: TPanel
  end
  object P9037: TPanel
  end
  object P9038: TPanel
  end
  object P9039: TPanel
  end
  object P9040: TPanel
  end
  object P9041: TPanel
  end
  object P9042: TPanel
  end
  object P9043: TPanel
  end
  object P9044: TPanel
  end
  object P9045: TPanel
  end
  object P9046: TPanel
  end
  object P9047: TPanel
  end
  object P9048: TPanel
  end
  object P9049: TPanel
  end
  object P9050: TPanel
  end
  object P9051: TPanel
  end
  object P9052: TPanel
  end
  object P9053: TPanel
  end
  object P9054: TPanel
  end
  object P9055: TPanel
  end
  object P9056: TPanel
  end
  object P9057: TPanel
  end
  object P9058: TPanel
  end
  object P9059: TPanel
  end
  object P9060: TPanel
  end
  object P9061: TPanel
  end
  object P9062: TPanel
  end
  object P9063: TPanel
  end
  object P9064: TPanel
  end
  object P9065: TPanel
  end
  object P9066: TPanel
  end
  object P9067: TPanel
  end
  object P9068: TPanel
  end
  object P9069: TPanel
  end
  object P9070: TPanel
  end
  object P9071: TPanel
  end
  object P9072: TPanel
  end
  object P9073: TPanel
  end
  object P9074: TPanel
  end
  object P9075: TPanel
  end
  object P9076: TPanel
  end
  object P9077: TPanel
  end
  object P9078: TPanel
  end
  object P9079: TPanel
  end
  object P9080: TPanel
  end
  object P9081: TPanel
  end
  object P9082: TPanel
  end
  object P9083: TPanel
  end
  object P9084: TPanel
  end
  object P9085: TPanel
  end
  object P9086: TPanel
  end
  object P9087: TPanel
  end
  object P9088: TPanel
  end
  object P9089: TPanel
  end
  object P9090: TPanel
  end
  object P9091: TPanel
  end
  object P9092: TPanel
  end
  object P9093: TPanel
  end
  object P9094: TPanel
  end
  object P9095: TPanel
  end
  object P9096: TPanel
  end
  object P9097: TPanel
  end
  object P9098: TPanel
  end
  object P9099: TPanel
  end
  object P9100: TPanel
  end
  object P9101: TPanel
  end
  object P9102: TPanel
  end
  object P9103: TPanel
  end
  object P9104: TPanel
  end
  object P9105: TPanel
  end
  object P9106: TPanel
  end
  object P9107: TPanel
  end
  object P9108: TPanel
  end
  object P9109: TPanel
  end
  object P9110: TPanel
  end
  object P9111: TPanel
  end
  object P9112: TPanel
  end
  object P9113: TPanel
  end
  object P9114: TPanel
  end
  object P9115: TPanel
  end
  object P9116: TPanel
  end
  object P9117: TPanel
  end
  object P9118: TPanel
  end
  object P9119: TPanel
  end
  object P9120: TPanel
  end
  object P9121: TPanel
  end
  object P9122: TPanel
  end
  object P9123: TPanel
  end
  object P9124: TPanel
  end
  object P9125: TPanel
  end
  object P9126: TPanel
  end
  object P9127: TPanel
  end
  object P9128: TPanel
  end
  object P9129: TPanel
  end
  object P9130: TPanel
  end
  object P9131: TPanel
  end
  object P9132: TPanel
  end
  object P9133: TPanel
  end
  object P9134: TPanel
  end
  object P9135: TPanel
  end
  object P9136: TPanel
  end
  object P9137: TPanel
  end
  object P9138: TPanel
  end
  object P9139: TPanel
  end
  object P9140: TPanel
  end
  object P9141: TPanel
  end
  object P9142: TPanel
  end
  object P9143: TPanel
  end
  object P9144: TPanel
  end
  object P9145: TPanel
  end
  object P9146: TPanel
  end
  object P9147: TPanel
  end
  object P9148: TPanel
  end
  object P9149: TPanel
  end
  object P9150: TPanel
  end
  object P9151: TPanel
  end
  object P9152: TPanel
  end
  object P9153: TPanel
  end
  object P9154: TPanel
  end
  object P9155: TPanel
  end
  object P9156: TPanel
  end
  object P9157: TPanel
  end
  object P9158: TPanel
  end
  object P9159: TPanel
  end
  object P9160: TPanel
  end
  object P9161: TPanel
  end
  object P9162: TPanel
  end
  object P9163: TPanel
  end
  object P9164: TPanel
  end
  object P9165: TPanel
  end
  object P9166: TPanel
  end
  object P9167: TPanel
  end
  object P9168: TPanel
  end
  object P9169: TPanel
  end
  object P9170: TPanel
  end
  object P9171: TPanel
  end
  object P9172: TPanel
  end
  object P9173: TPanel
  end
  object P9174: TPanel
  end
  object P9175: TPanel
  end
  object P9176: TPanel
  end
  object P9177: TPanel
  end
  object P9178: TPanel
  end
  object P9179: TPanel
  end
  object P9180: TPanel
  end
  object P9181: TPanel
  end
  object P9182: TPanel
  end
  object P9183: TPanel
  end
  object P9184: TPanel
  end
  object P9185: TPanel
  end
  object P9186: TPanel
  end
  object P9187: TPanel
  end
  object P9188: TPanel
  end
  object P9189: TPanel
  end
  object P9190: TPanel
  end
  object P9191: TPanel
  end
  object P9192: TPanel
  end
  object P9193: TPanel
  end
  object P9194: TPanel
  end
  object P9195: TPanel
  end
  object P9196: TPanel
  end
  object P9197: TPanel
  end
  object P9198: TPanel
  end
  object P9199: TPanel
  end
  object P9200: TPanel
  end
  object P9201: TPanel
  end
  object P9202: TPanel
  end
  object P9203: TPanel
  end
  object P9204: TPanel
  end
  object P9205: TPanel
  end
  object P9206: TPanel
  end
  object P9207: TPanel
  end
  object P9208: TPanel
  end
  object P9209: TPanel
  end
  object P9210: TPanel
  end
  object P9211: TPanel
  end
  object P9212: TPanel
  end
  object P9213: TPanel
  end
  object P9214: TPanel
  end
  object P9215: TPanel
  end
  object P9216: TPanel
  end
  object P9217: TPanel
  end
  object P9218: TPanel
  end
  object P9219: TPanel
  end
  object P9220: TPanel
  end
  object P9221: TPanel
  end
  object P9222: TPanel
  end
  object P9223: TPanel
  end
  object P9224: TPanel
  end
  object P9225: TPanel
  end
  object P9226: TPanel
  end
  object P9227: TPanel
  end
  object P9228: TPanel
  end
  object P9229: TPanel
  end
  object P9230: TPanel
  end
  object P9231: TPanel
  end
  object P9232: TPanel
  end
  object P9233: TPanel
  end
  object P9234: TPanel
  end
  object P9235: TPanel
  end
  object P9236: TPanel
  end
  object P9237: TPanel
  end
  object P9238: TPanel
  end
  object P9239: TPanel
  end
  object P9240: TPanel
  end
  object P9241: TPanel
  end
  object P9242: TPanel
  end
  object P9243: TPanel
  end
  object P9244: TPanel
  end
  object P9245: TPanel
  end
  object P9246: TPanel
  end
  object P9247: TPanel
  end
  object P9248: TPanel
  end
  object P9249: TPanel
  end
  object P9250: TPanel
  end
  object P9251: TPanel
  end
  object P9252: TPanel
  end
  object P9253: TPanel
  end
  object P9254: TPanel
  end
  object P9255: TPanel
  end
  object P9256: TPanel
  end
  object P9257: TPanel
  end
  object P9258: TPanel
  end
  object P9259: TPanel
  end
  object P9260: TPanel
  end
  object P9261: TPanel
  end
  object P9262: TPanel
  end
  object P9263: TPanel
  end
  object P9264: TPanel
  end
  object P9265: TPanel
  end
  object P9266: TPanel
  end
  object P9267: TPanel
  end
  object P9268: TPanel
  end
  object P9269: TPanel
  end
  object P9270: TPanel
  end
  object P9271: TPanel
  end
  object P9272: TPanel
  end
  object P9273: TPanel
  end
  object P9274: TPanel
  end
  object P9275: TPanel
  end
  object P9276: TPanel
  end
  object P9277: TPanel
  end
  object P9278: TPanel
  end
  object P9279: TPanel
  end
  object P9280: TPanel
  end
  object P9281: TPanel
  end
  object P9282: TPanel
  end
  object P9283: TPanel
  end
  object P9284: TPanel
  end
  object P9285: TPanel
  end
  object P9286: TPanel
  end
  object P9287: TPanel
  end
  object P9288: TPanel
  end
  object P9289: TPanel
  end
  object P9290: TPanel
  end
  object P9291: TPanel
  end
  object P9292: TPanel
  end
  object P9293: TPanel
  end
  object P9294: TPanel
  end
  object P9295: TPanel
  end
  object P9296: TPanel
  end
  object P9297: TPanel
  end
  object P9298: TPanel
  end
  object P9299: TPanel
  end
  object P9300: TPanel
  end
  object P9301: TPanel
  end
  object P9302: TPanel
  end
  object P9303: TPanel
  end
  object P9304: TPanel
  end
  object P9305: TPanel
  end
  object P9306: TPanel
  end
  object P9307: TPanel
  end
  object P9308: TPanel
  end
  object P9309: TPanel
  end
  object P9310: TPanel
  end
  object P9311: TPanel
  end
  object P9312: TPanel
  end
  object P9313: TPanel
  end
  object P9314: TPanel
  end
  object P9315: TPanel
  end
  object P9316: TPanel
  end
  object P9317: TPanel
  end
  object P9318: TPanel
  end
  object P9319: TPanel
  end
  object P9320: TPanel
  end
  object P9321: TPanel
  end
  object P9322: TPanel
  end
  object P9323: TPanel
  end
  object P9324: TPanel
  end
  object P9325: TPanel
  end
  object P9326: TPanel
  end
  object P9327: TPanel
  end
  object P9328: TPanel
  end
  object P9329: TPanel
  end
  object P9330: TPanel
  end
  object P9331: TPanel
  end
  object P9332: TPanel
  end
  object P9333: TPanel
  end
  object P9334: TPanel
  end
  object P9335: TPanel
  end
  object P9336: TPanel
  end
  object P9337: TPanel
  end
  object P9338: TPanel
  end
  object P9339: TPanel
  end
  object P9340: TPanel
  end
  object P9341: TPanel
  end
  object P9342: TPanel
  end
  object P9343: TPanel
  end
  object P9344: TPanel
  end
  object P9345: TPanel
  end
  object P9346: TPanel
  end
  object P9347: TPanel
  end
  object P9348: TPanel
  end
  object P9349: TPanel
  end
  object P9350: TPanel
  end
  object P9351: TPanel
  end
  object P9352: TPanel
  end
  object P9353: TPanel
  end
  object P9354: TPanel
  end
  object P9355: TPanel
  end
  object P9356: TPanel
  end
  object P9357: TPanel
  end
  object P9358: TPanel
  end
  object P9359: TPanel
  end
  object P9360: TPanel
  end
  object P9361: TPanel
  end
  object P9362: TPanel
  end
  object P9363: TPanel
  end
  object P9364: TPanel
  end
  object P9365: TPanel
  end
  object P9366: TPanel
  end
  object P9367: TPanel
  end
  object P9368: TPanel
  end
  object P9369: TPanel
  end
  object P9370: TPanel
  end
  object P9371: TPanel
  end
  object P9372: TPanel
  end
  object P9373: TPanel
  end
  object P9374: TPanel
  end
  object P9375: TPanel
  end
  object P9376: TPanel
  end
  object P9377: TPanel
  end
  object P9378: TPanel
  end
  object P9379: TPanel
  end
  object P9380: TPanel
  end
  object P9381: TPanel
  end
  object P9382: TPanel
  end
  object P9383: TPanel
  end
  object P9384: TPanel
  end
  object P9385: TPanel
  end
  object P9386: TPanel
  end
  object P9387: TPanel
  end
  object P9388: TPanel
  end
  object P9389: TPanel
  end
  object P9390: TPanel
  end
  object P9391: TPanel
  end
  object P9392: TPanel
  end
  object P9393: TPanel
  end
  object P9394: TPanel
  end
  object P9395: TPanel
  end
  object P9396: TPanel
  end
  object P9397: TPanel
  end
  object P9398: TPanel
  end
  object P9399: TPanel
  end
  object P9400: TPanel
  end
  object P9401: TPanel
  end
  object P9402: TPanel
  end
  object P9403: TPanel
  end
  object P9404: TPanel
  end
  object P9405: TPanel
  end
  object P9406: TPanel
  end
  object P9407: TPanel
  end
  object P9408: TPanel
  end
  object P9409: TPanel
  end
  object P9410: TPanel
  end
  object P9411: TPanel
  end
  object P9412: TPanel
  end
  object P9413: TPanel
  end
  object P9414: TPanel
  end
  object P9415: TPanel
  end
  object P9416: TPanel
  end
  object P9417: TPanel
  end
  object P9418: TPanel
  end
  object P9419: TPanel
  end
  object P9420: TPanel
  end
  object P9421: TPanel
  end
  object P9422: TPanel
  end
  object P9423: TPanel
  end
  object P9424: TPanel
  end
  object P9425: TPanel
  end
  object P9426: TPanel
  end
  object P9427: TPanel
  end
  object P9428: TPanel
  end
  object P9429: TPanel
  end
  object P9430: TPanel
  end
  object P9431: TPanel
  end
  object P9432: TPanel
  end
  object P9433: TPanel
  end
  object P9434: TPanel
  end
  object P9435: TPanel
  end
  object P9436: TPanel
  end
  object P9437: TPanel
  end
  object P9438: TPanel
  end
  object P9439: TPanel
  end
  object P9440: TPanel
  end
  object P9441: TPanel
  end
  object P9442: TPanel
  end
  object P9443: TPanel
  end
  object P9444: TPanel
  end
  object P9445: TPanel
  end
  object P9446: TPanel
  end
  object P9447: TPanel
  end
  object P9448: TPanel
  end
  object P9449: TPanel
  end
  object P9450: TPanel
  end
  object P9451: TPanel
  end
  object P9452: TPanel
  end
  object P9453: TPanel
  end
  object P9454: TPanel
  end
  object P9455: TPanel
  end
  object P9456: TPanel
  end
  object P9457: TPanel
  end
  object P9458: TPanel
  end
  object P9459: TPanel
  end
  object P9460: TPanel
  end
  object P9461: TPanel
  end
  object P9462: TPanel
  end
  object P9463: TPanel
  end
  object P9464: TPanel
  end
  object P9465: TPanel
  end
  object P9466: TPanel
  end
  object P9467: TPanel
  end
  object P9468: TPanel
  end
  object P9469: TPanel
  end
  object P9470: TPanel
  end
  object P9471: TPanel
  end
  object P9472: TPanel
  end
  object P9473: TPanel
  end
  object P9474: TPanel
  end
  object P9475: TPanel
  end
  object P9476: TPanel
  end
  object P9477: TPanel
  end
  object P9478: TPanel
  end
  object P9479: TPanel
  end
  object P9480: TPanel
  end
  object P9481: TPanel
  end
  object P9482: TPanel
  end
  object P9483: TPanel
  end
  object P9484: TPanel
  end
  object P9485: TPanel
  end
  object P9486: TPanel
  end
  object P9487: TPanel
  end
  object P9488: TPanel
  end
  object P9489: TPanel
  end
  object P9490: TPanel
  end
  object P9491: TPanel
  end
  object P9492: TPanel
  end
  object P9493: TPanel
  end
  object P9494: TPanel
  end
  object P9495: TPanel
  end
  object P9496: TPanel
  end
  object P9497: TPanel
  end
  object P9498: TPanel
  end
  object P9499: TPanel
  end
  object P9500: TPanel
  end
  object P9501: TPanel
  end
  object P9502: TPanel
  end
  object P9503: TPanel
  end
  object P9504: TPanel
  end
  object P9505: TPanel
  end
  object P9506: TPanel
  end
  object P9507: TPanel
  end
  object P9508: TPanel
  end
  object P9509: TPanel
  end
  object P9510: TPanel
  end
  object P9511: TPanel
  end
  object P9512: TPanel
  end
  object P9513: TPanel
  end
  object P9514: TPanel
  end
  object P9515: TPanel
  end
  object P9516: TPanel
  end
  object P9517: TPanel
  end
  object P9518: TPanel
  end
  object P9519: TPanel
  end
  object P9520: TPanel
  end
  object P9521: TPanel
  end
  object P9522: TPanel
  end
  object P9523: TPanel
  end
  object P9524: TPanel
  end
  object P9525: TPanel
  end
  object P9526: TPanel
  end
  object P9527: TPanel
  end
  object P9528: TPanel
  end
  object P9529: TPanel
  end
  object P9530: TPanel
  end
  object P9531: TPanel
  end
  object P9532: TPanel
  end
  object P9533: TPanel
  end
  object P9534: TPanel
  end
  object P9535: TPanel
  end
  object P9536: TPanel
  end
  object P9537: TPanel
  end
  object P9538: TPanel
  end
  object P9539: TPanel
  end
  object P9540: TPanel
  end
  object P9541: TPanel
  end
  object P9542: TPanel
  end
  object P9543: TPanel
  end
  object P9544: TPanel
  end
  object P9545: TPanel
  end
  object P9546: TPanel
  end
  object P9547: TPanel
  end
  object P9548: TPanel
  end
  object P9549: TPanel
  end
  object P9550: TPanel
  end
  object P9551: TPanel
  end
  object P9552: TPanel
  end
  object P9553: TPanel
  end
  object P9554: TPanel
  end
  object P9555: TPanel
  end
  object P9556: TPanel
  end
  object P9557: TPanel
  end
  object P9558: TPanel
  end
  object P9559: TPanel
  end
  object P9560: TPanel
  end
  object P9561: TPanel
  end
  object P9562: TPanel
  end
  object P9563: TPanel
  end
  object P9564: TPanel
  end
  object P9565: TPanel
  end
  object P9566: TPanel
  end
  object P9567: TPanel
  end
  object P9568: TPanel
  end
  object P9569: TPanel
  end
  object P9570: TPanel
  end
  object P9571: TPanel
  end
  object P9572: TPanel
  end
  object P9573: TPanel
  end
  object P9574: TPanel
  end
  object P9575: TPanel
  end
  object P9576: TPanel
  end
  object P9577: TPanel
  end
  object P9578: TPanel
  end
  object P9579: TPanel
  end
  object P9580: TPanel
  end
  object P9581: TPanel
  end
  object P9582: TPanel
  end
  object P9583: TPanel
  end
  object P9584: TPanel
  end
  object P9585: TPanel
  end
  object P9586: TPanel
  end
  object P9587: TPanel
  end
  object P9588: TPanel
  end
  object P9589: TPanel
  end
  object P9590: TPanel
  end
  object P9591: TPanel
  end
  object P9592: TPanel
  end
  object P9593: TPanel
  end
  object P9594: TPanel
  end
  object P9595: TPanel
  end
  object P9596: TPanel
  end
  object P9597: TPanel
  end
  object P9598: TPanel
  end
  object P9599: TPanel
  end
  object P9600: TPanel
  end
  object P9601: TPanel
  end
  object P9602: TPanel
  end
  object P9603: TPanel
  end
  object P9604: TPanel
  end
  object P9605: TPanel
  end
  object P9606: TPanel
  end
  object P9607: TPanel
  end
  object P9608: TPanel
  end
  object P9609: TPanel
  end
  object P9610: TPanel
  end
  object P9611: TPanel
  end
  object P9612: TPanel
  end
  object P9613: TPanel
  end
  object P9614: TPanel
  end
  object P9615: TPanel
  end
  object P9616: TPanel
  end
  object P9617: TPanel
  end
  object P9618: TPanel
  end
  object P9619: TPanel
  end
  object P9620: TPanel
  end
  object P9621: TPanel
  end
  object P9622: TPanel
  end
  object P9623: TPanel
  end
  object P9624: TPanel
  end
  object P9625: TPanel
  end
  object P9626: TPanel
  end
  object P9627: TPanel
  end
  object P9628: TPanel
  end
  object P9629: TPanel
  end
  object P9630: TPanel
  end
  object P9631: TPanel
  end
  object P9632: TPanel
  end
  object P9633: TPanel
  end
  object P9634: TPanel
  end
  object P9635: TPanel
  end
  object P9636: TPanel
  end
  object P9637: TPanel
  end
  object P9638: TPanel
  end
  object P9639: TPanel
  end
  object P9640: TPanel
  end
  object P9641: TPanel
  end
  object P9642: TPanel
  end
  object P9643: TPanel
  end
  object P9644: TPanel
  end
  object P9645: TPanel
  end
  object P9646: TPanel
  end
  object P9647: TPanel
  end
  object P9648: TPanel
  end
  object P9649: TPanel
  end
  object P9650: TPanel
  end
  object P9651: TPanel
  end
  object P9652: TPanel
  end
  object P9653: TPanel
  end
  object P9654: TPanel
  end
  object P9655: TPanel
  end
  object P9656: TPanel
  end
  object P9657: TPanel
  end
  object P9658: TPanel
  end
  object P9659: TPanel
  end
  object P9660: TPanel
  end
  object P9661: TPanel
  end
  object P9662: TPanel
  end
  object P9663: TPanel
  end
  object P9664: TPanel
  end
  object P9665: TPanel
  end
  object P9666: TPanel
  end
  object P9667: TPanel
  end
  object P9668: TPanel
  end
  object P9669: TPanel
  end
  object P9670: TPanel
  end
  object P9671: TPanel
  end
  object P9672: TPanel
  end
  object P9673: TPanel
  end
  object P9674: TPanel
  end
  object P9675: TPanel
  end
  object P9676: TPanel
  end
  object P9677: TPanel
  end
  object P9678: TPanel
  end
  object P9679: TPanel
  end
  object P9680: TPanel
  end
  object P9681: TPanel
  end
  object P9682: TPanel
  end
  object P9683: TPanel
  end
  object P9684: TPanel
  end
  object P9685: TPanel
  end
  object P9686: TPanel
  end
  object P9687: TPanel
  end
  object P9688: TPanel
  end
  object P9689: TPanel
  end
  object P9690: TPanel
  end
  object P9691: TPanel
  end
  object P9692: TPanel
  end
  object P9693: TPanel
  end
  object P9694: TPanel
  end
  object P9695: TPanel
  end
  object P9696: TPanel
  end
  object P9697: TPanel
  end
  object P9698: TPanel
  end
  object P9699: TPanel
  end
  object P9700: TPanel
  end
  object P9701: TPanel
  end
  object P9702: TPanel
  end
  object P9703: TPanel
  end
  object P9704: TPanel
  end
  object P9705: TPanel
  end
  object P9706: TPanel
  end
  object P9707: TPanel
  end
  object P9708: TPanel
  end
  object P9709: TPanel
  end
  object P9710: TPanel
  end
  object P9711: TPanel
  end
  object P9712: TPanel
  end
  object P9713: TPanel
  end
  object P9714: TPanel
  end
  object P9715: TPanel
  end
  object P9716: TPanel
  end
  object P9717: TPanel
  end
  object P9718: TPanel
  end
  object P9719: TPanel
  end
  object P9720: TPanel
  end
  object P9721: TPanel
  end
  object P9722: TPanel
  end
  object P9723: TPanel
  end
  object P9724: TPanel
  end
  object P9725: TPanel
  end
  object P9726: TPanel
  end
  object P9727: TPanel
  end
  object P9728: TPanel
  end
  object P9729: TPanel
  end
  object P9730: TPanel
  end
  object P9731: TPanel
  end
  object P9732: TPanel
  end
  object P9733: TPanel
  end
  object P9734: TPanel
  end
  object P9735: TPanel
  end
  object P9736: TPanel
  end
  object P9737: TPanel
  end
  object P9738: TPanel
  end
  object P9739: TPanel
  end
  object P9740: TPanel
  end
  object P9741: TPanel
  end
  object P9742: TPanel
  end
  object P9743: TPanel
  end
  object P9744: TPanel
  end
  object P9745: TPanel
  end
  object P9746: TPanel
  end
  object P9747: TPanel
  end
  object P9748: TPanel
  end
  object P9749: TPanel
  end
  object P9750: TPanel
  end
  object P9751: TPanel
  end
  object P9752: TPanel
  end
  object P9753: TPanel
  end
  object P9754: TPanel
  end
  object P9755: TPanel
  end
  object P9756: TPanel
  end
  object P9757: TPanel
  end
  object P9758: TPanel
  end
  object P9759: TPanel
  end
  object P9760: TPanel
  end
  object P9761: TPanel
  end
  object P9762: TPanel
  end
  object P9763: TPanel
  end
  object P9764: TPanel
  end
  object P9765: TPanel
  end
  object P9766: TPanel
  end
  object P9767: TPanel
  end
  object P9768: TPanel
  end
  object P9769: TPanel
  end
  object P9770: TPanel
  end
  object P9771: TPanel
  end
  object P9772: TPanel
  end
  object P9773: TPanel
  end
  object P9774: TPanel
  end
  object P9775: TPanel
  end
  object P9776: TPanel
  end
  object P9777: TPanel
  end
  object P9778: TPanel
  end
  object P9779: TPanel
  end
  object P9780: TPanel
  end
  object P9781: TPanel
  end
  object P9782: TPanel
  end
  object P9783: TPanel
  end
  object P9784: TPanel
  end
  object P9785: TPanel
  end
  object P9786: TPanel
  end
  object P9787: TPanel
  end
  object P9788: TPanel
  end
  object P9789: TPanel
  end
  object P9790: TPanel
  end
  object P9791: TPanel
  end
  object P9792: TPanel
  end
  object P9793: TPanel
  end
  object P9794: TPanel
  end
  object P9795: TPanel
  end
  object P9796: TPanel
  end
  object P9797: TPanel
  end
  object P9798: TPanel
  end
  object P9799: TPanel
  end
  object P9800: TPanel
  end
  object P9801: TPanel
  end
  object P9802: TPanel
  end
  object P9803: TPanel
  end
  object P9804: TPanel
  end
  object P9805: TPanel
  end
  object P9806: TPanel
  end
  object P9807: TPanel
  end
  object P9808: TPanel
  end
  object P9809: TPanel
  end
  object P9810: TPanel
  end
  object P9811: TPanel
  end
  object P9812: TPanel
  end
  object P9813: TPanel
  end
  object P9814: TPanel
  end
  object P9815: TPanel
  end
  object P9816: TPanel
  end
  object P9817: TPanel
  end
  object P9818: TPanel
  end
  object P9819: TPanel
  end
  object P9820: TPanel
  end
  object P9821: TPanel
  end
  object P9822: TPanel
  end
  object P9823: TPanel
  end
  object P9824: TPanel
  end
  object P9825: TPanel
  end
  object P9826: TPanel
  end
  object P9827: TPanel
  end
  object P9828: TPanel
  end
  object P9829: TPanel
  end
  object P9830: TPanel
  end
  object P9831: TPanel
  end
  object P9832: TPanel
  end
  object P9833: TPanel
  end
  object P9834: TPanel
  end
  object P9835: TPanel
  end
  object P9836: TPanel
  end
  object P9837: TPanel
  end
  object P9838: TPanel
  end
  object P9839: TPanel
  end
  object P9840: TPanel
  end
  object P9841: TPanel
  end
  object P9842: TPanel
  end
  object P9843: TPanel
  end
  object P9844: TPanel
  end
  object P9845: TPanel
  end
  object P9846: TPanel
  end
  object P9847: TPanel
  end
  object P9848: TPanel
  end
  object P9849: TPanel
  end
  object P9850: TPanel
  end
  object P9851: TPanel
  end
  object P9852: TPanel
  end
  object P9853: TPanel
  end
  object P9854: TPanel
  end
  object P9855: TPanel
  end
  object P9856: TPanel
  end
  object P9857: TPanel
  end
  object P9858: TPanel
  end
  object P9859: TPanel
  end
  object P9860: TPanel
  end
  object P9861: TPanel
  end
  object P9862: TPanel
  end
  object P9863: TPanel
  end
  object P9864: TPanel
  end
  object P9865: TPanel
  end
  object P9866: TPanel
  end
  object P9867: TPanel
  end
  object P9868: TPanel
  end
  object P9869: TPanel
  end
  object P9870: TPanel
  end
  object P9871: TPanel
  end
  object P9872: TPanel
  end
  object P9873: TPanel
  end
  object P9874: TPanel
  end
  object P9875: TPanel
  end
  object P9876: TPanel
  end
  object P9877: TPanel
  end
  object P9878: TPanel
  end
  object P9879: TPanel
  end
  object P9880: TPanel
  end
  object P9881: TPanel
  end
  object P9882: TPanel
  end
  object P9883: TPanel
  end
  object P9884: TPanel
  end
  object P9885: TPanel
  end
  object P9886: TPanel
  end
  object P9887: TPanel
  end
  object P9888: TPanel
  end
  object P9889: TPanel
  end
  object P9890: TPanel
  end
  object P9891: TPanel
  end
  object P9892: TPanel
  end
  object P9893: TPanel
  end
  object P9894: TPanel
  end
  object P9895: TPanel
  end
  object P9896: TPanel
  end
  object P9897: TPanel
  end
  object P9898: TPanel
  end
  object P9899: TPanel
  end
  object P9900: TPanel
  end
  object P9901: TPanel
  end
  object P9902: TPanel
  end
  object P9903: TPanel
  end
  object P9904: TPanel
  end
  object P9905: TPanel
  end
  object P9906: TPanel
  end
  object P9907: TPanel
  end
  object P9908: TPanel
  end
  object P9909: TPanel
  end
  object P9910: TPanel
  end
  object P9911: TPanel
  end
  object P9912: TPanel
  end
  object P9913: TPanel
  end
  object P9914: TPanel
  end
  object P9915: TPanel
  end
  object P9916: TPanel
  end
  object P9917: TPanel
  end
  object P9918: TPanel
  end
  object P9919: TPanel
  end
  object P9920: TPanel
  end
  object P9921: TPanel
  end
  object P9922: TPanel
  end
  object P9923: TPanel
  end
  object P9924: TPanel
  end
  object P9925: TPanel
  end
  object P9926: TPanel
  end
  object P9927: TPanel
  end
  object P9928: TPanel
  end
  object P9929: TPanel
  end
  object P9930: TPanel
  end
  object P9931: TPanel
  end
  object P9932: TPanel
  end
  object P9933: TPanel
  end
  object P9934: TPanel
  end
  object P9935: TPanel
  end
  object P9936: TPanel
  end
  object P9937: TPanel
  end
  object P9938: TPanel
  end
  object P9939: TPanel
  end
  object P9940: TPanel
  end
  object P9941: TPanel
  end
  object P9942: TPanel
  end
  object P9943: TPanel
  end
  object P9944: TPanel
  end
  object P9945: TPanel
  end
  object P9946: TPanel
  end
  object P9947: TPanel
  end
  object P9948: TPanel
  end
  object P9949: TPanel
  end
  object P9950: TPanel
  end
  object P9951: TPanel
  end
  object P9952: TPanel
  end
  object P9953: TPanel
  end
  object P9954: TPanel
  end
  object P9955: TPanel
  end
  object P9956: TPanel
  end
  object P9957: TPanel
  end
  object P9958: TPanel
  end
  object P9959: TPanel
  end
  object P9960: TPanel
  end
  object P9961: TPanel
  end
  object P9962: TPanel
  end
  object P9963: TPanel
  end
  object P9964: TPanel
  end
  object P9965: TPanel
  end
  object P9966: TPanel
  end
  object P9967: TPanel
  end
  object P9968: TPanel
  end
  object P9969: TPanel
  end
  object P9970: TPanel
  end
  object P9971: TPanel
  end
  object P9972: TPanel
  end
  object P9973: TPanel
  end
  object P9974: TPanel
  end
  object P9975: TPanel
  end
  object P9976: TPanel
  end
  object P9977: TPanel
  end
  object P9978: TPanel
  end
  object P9979: TPanel
  end
  object P9980: TPanel
  end
  object P9981: TPanel
  end
  object P9982: TPanel
  end
  object P9983: TPanel
  end
  object P9984: TPanel
  end
  object P9985: TPanel
  end
  object P9986: TPanel
  end
  object P9987: TPanel
  end
  object P9988: TPanel
  end
  object P9989: TPanel
  end
  object P9990: TPanel
  end
  object P9991: TPanel
  end
  object P9992: TPanel
  end
  object P9993: TPanel
  end
  object P9994: TPanel
  end
  object P9995: TPanel
  end
  object P9996: TPanel
  end
  object P9997: TPanel
  end
  object P9998: TPanel
  end
  object P9999: TPanel
  end
  object P10000: TPanel
  end
  object P10001: TPanel
  end
  object P10002: TPanel
  end
  object P10003: TPanel
  end
  object P10004: TPanel
  end
  object P10005: TPanel
  end
  object P10006: TPanel
  end
  object P10007: TPanel
  end
  object P10008: TPanel
  end
  object P10009: TPanel
  end
  object P10010: TPanel
  end
  object P10011: TPanel
  end
  object P10012: TPanel
  end
  object P10013: TPanel
  end
  object P10014: TPanel
  end
  object P10015: TPanel
  end
  object P10016: TPanel
  end
  object P10017: TPanel
  end
  object P10018: TPanel
  end
  object P10019: TPanel
  end
  object P10020: TPanel
  end
  object P10021: TPanel
  end
  object P10022: TPanel
  end
  object P10023: TPanel
  end
  object P10024: TPanel
  end
  object P10025: TPanel
  end
  object P10026: TPanel
  end
  object P10027: TPanel
  end
  object P10028: TPanel
  end
  object P10029: TPanel
  end
  object P10030: TPanel
  end
  object P10031: TPanel
  end
  object P10032: TPanel
  end
  object P10033: TPanel
  end
  object P10034: TPanel
  end
  object P10035: TPanel
  end
  object P10036: TPanel
  end
  object P10037: TPanel
  end
  object P10038: TPanel
  end
  object P10039: TPanel
  end
  object P10040: TPanel
  end
  object P10041: TPanel
  end
  object P10042: TPanel
  end
  object P10043: TPanel
  end
  object P10044: TPanel
  end
  object P10045: TPanel
  end
  object P10046: TPanel
  end
  object P10047: TPanel
  end
  object P10048: TPanel
  end
  object P10049: TPanel
  end
  object P10050: TPanel
  end
  object P10051: TPanel
  end
  object P10052: TPanel
  end
  object P10053: TPanel
  end
  object P10054: TPanel
  end
  object P10055: TPanel
  end
  object P10056: TPanel
  end
  object P10057: TPanel
  end
  object P10058: TPanel
  end
  object P10059: TPanel
  end
  object P10060: TPanel
  end
  object P10061: TPanel
  end
  object P10062: TPanel
  end
  object P10063: TPanel
  end
  object P10064: TPanel
  end
  object P10065: TPanel
  end
  object P10066: TPanel
  end
  object P10067: TPanel
  end
  object P10068: TPanel
  end
  object P10069: TPanel
  end
  object P10070: TPanel
  end
  object P10071: TPanel
  end
  object P10072: TPanel
  end
  object P10073: TPanel
  end
  object P10074: TPanel
  end
  object P10075: TPanel
  end
  object P10076: TPanel
  end
  object P10077: TPanel
  end
  object P10078: TPanel
  end
  object P10079: TPanel
  end
  object P10080: TPanel
  end
  object P10081: TPanel
  end
  object P10082: TPanel
  end
  object P10083: TPanel
  end
  object P10084: TPanel
  end
  object P10085: TPanel
  end
  object P10086: TPanel
  end
  object P10087: TPanel
  end
  object P10088: TPanel
  end
  object P10089: TPanel
  end
  object P10090: TPanel
  end
  object P10091: TPanel
  end
  object P10092: TPanel
  end
  object P10093: TPanel
  end
  object P10094: TPanel
  end
  object P10095: TPanel
  end
  object P10096: TPanel
  end
  object P10097: TPanel
  end
  object P10098: TPanel
  end
  object P10099: TPanel
  end
  object P10100: TPanel
  end
  object P10101: TPanel
  end
  object P10102: TPanel
  end
  object P10103: TPanel
  end
  object P10104: TPanel
  end
  object P10105: TPanel
  end
  object P10106: TPanel
  end
  object P10107: TPanel
  end
  object P10108: TPanel
  end
  object P10109: TPanel
  end
  object P10110: TPanel
  end
  object P10111: TPanel
  end
  object P10112: TPanel
  end
  object P10113: TPanel
  end
  object P10114: TPanel
  end
  object P10115: TPanel
  end
  object P10116: TPanel
  end
  object P10117: TPanel
  end
  object P10118: TPanel
  end
  object P10119: TPanel
  end
  object P10120: TPanel
  end
  object P10121: TPanel
  end
  object P10122: TPanel
  end
  object P10123: TPanel
  end
  object P10124: TPanel
  end
  object P10125: TPanel
  end
  object P10126: TPanel
  end
  object P10127: TPanel
  end
  object P10128: TPanel
  end
  object P10129: TPanel
  end
  object P10130: TPanel
  end
  object P10131: TPanel
  end
  object P10132: TPanel
  end
  object P10133: TPanel
  end
  object P10134: TPanel
  end
  object P10135: TPanel
  end
  object P10136: TPanel
  end
  object P10137: TPanel
  end
  object P10138: TPanel
  end
  object P10139: TPanel
  end
  object P10140: TPanel
  end
  object P10141: TPanel
  end
  object P10142: TPanel
  end
  object P10143: TPanel
  end
  object P10144: TPanel
  end
  object P10145: TPanel
  end
  object P10146: TPanel
  end
  object P10147: TPanel
  end
  object P10148: TPanel
  end
  object P10149: TPanel
  end
  object P10150: TPanel
  end
  object P10151: TPanel
  end
  object P10152: TPanel
  end
  object P10153: TPanel
  end
  object P10154: TPanel
  end
  object P10155: TPanel
  end
  object P10156: TPanel
  end
  object P10157: TPanel
  end
  object P10158: TPanel
  end
  object P10159: TPanel
  end
  object P10160: TPanel
  end
  object P10161: TPanel
  end
  object P10162: TPanel
  end
  object P10163: TPanel
  end
  object P10164: TPanel
  end
  object P10165: TPanel
  end
  object P10166: TPanel
  end
  object P10167: TPanel
  end
  object P10168: TPanel
  end
  object P10169: TPanel
  end
  object P10170: TPanel
  end
  object P10171: TPanel
  end
  object P10172: TPanel
  end
  object P10173: TPanel
  end
  object P10174: TPanel
  end
  object P10175: TPanel
  end
  object P10176: TPanel
  end
  object P10177: TPanel
  end
  object P10178: TPanel
  end
  object P10179: TPanel
  end
  object P10180: TPanel
  end
  object P10181: TPanel
  end
  object P10182: TPanel
  end
  object P10183: TPanel
  end
  object P10184: TPanel
  end
  object P10185: TPanel
  end
  object P10186: TPanel
  end
  object P10187: TPanel
  end
  object P10188: TPanel
  end
  object P10189: TPanel
  end
  object P10190: TPanel
  end
  object P10191: TPanel
  end
  object P10192: TPanel
  end
  object P10193: TPanel
  end
  object P10194: TPanel
  end
  object P10195: TPanel
  end
  object P10196: TPanel
  end
  object P10197: TPanel
  end
  object P10198: TPanel
  end
  object P10199: TPanel
  end
  object P10200: TPanel
  end
  object P10201: TPanel
  end
  object P10202: TPanel
  end
  object P10203: TPanel
  end
  object P10204: TPanel
  end
  object P10205: TPanel
  end
  object P10206: TPanel
  end
  object P10207: TPanel
  end
  object P10208: TPanel
  end
  object P10209: TPanel
  end
  object P10210: TPanel
  end
  object P10211: TPanel
  end
  object P10212: TPanel
  end
  object P10213: TPanel
  end
  object P10214: TPanel
  end
  object P10215: TPanel
  end
  object P10216: TPanel
  end
  object P10217: TPanel
  end
  object P10218: TPanel
  end
  object P10219: TPanel
  end
  object P10220: TPanel
  end
  object P10221: TPanel
  end
  object P10222: TPanel
  end
  object P10223: TPanel
  end
  object P10224: TPanel
  end
  object P10225: TPanel
  end
  object P10226: TPanel
  end
  object P10227: TPanel
  end
  object P10228: TPanel
  end
  object P10229: TPanel
  end
  object P10230: TPanel
  end
  object P10231: TPanel
  end
  object P10232: TPanel
  end
  object P10233: TPanel
  end
  object P10234: TPanel
  end
  object P10235: TPanel
  end
  object P10236: TPanel
  end
  object P10237: TPanel
  end
  object P10238: TPanel
  end
  object P10239: TPanel
  end
  object P10240: TPanel
  end
  object P10241: TPanel
  end
  object P10242: TPanel
  end
  object P10243: TPanel
  end
  object P10244: TPanel
  end
  object P10245: TPanel
  end
  object P10246: TPanel
  end
  object P10247: TPanel
  end
  object P10248: TPanel
  end
  object P10249: TPanel
  end
  object P10250: TPanel
  end
  object P10251: TPanel
  end
  object P10252: TPanel
  end
  object P10253: TPanel
  end
  object P10254: TPanel
  end
  object P10255: TPanel
  end
  object P10256: TPanel
  end
  object P10257: TPanel
  end
  object P10258: TPanel
  end
  object P10259: TPanel
  end
  object P10260: TPanel
  end
  object P10261: TPanel
  end
  object P10262: TPanel
  end
  object P10263: TPanel
  end
  object P10264: TPanel
  end
  object P10265: TPanel
  end
  object P10266: TPanel
  end
  object P10267: TPanel
  end
  object P10268: TPanel
  end
  object P10269: TPanel
  end
  object P10270: TPanel
  end
  object P10271: TPanel
  end
  object P10272: TPanel
  end
  object P10273: TPanel
  end
  object P10274: TPanel
  end
  object P10275: TPanel
  end
  object P10276: TPanel
  end
  object P10277: TPanel
  end
  object P10278: TPanel
  end
  object P10279: TPanel
  end
  object P10280: TPanel
  end
  object P10281: TPanel
  end
  object P10282: TPanel
  end
  object P10283: TPanel
  end
  object P10284: TPanel
  end
  object P10285: TPanel
  end
  object P10286: TPanel
  end
  object P10287: TPanel
  end
  object P10288: TPanel
  end
  object P10289: TPanel
  end
  object P10290: TPanel
  end
  object P10291: TPanel
  end
  object P10292: TPanel
  end
  object P10293: TPanel
  end
  object P10294: TPanel
  end
  object P10295: TPanel
  end
  object P10296: TPanel
  end
  object P10297: TPanel
  end
  object P10298: TPanel
  end
  object P10299: TPanel
  end
  object P10300: TPanel
  end
  object P10301: TPanel
  end
  object P10302: TPanel
  end
  object P10303: TPanel
  end
  object P10304: TPanel
  end
  object P10305: TPanel
  end
  object P10306: TPanel
  end
  object P10307: TPanel
  end
  object P10308: TPanel
  end
  object P10309: TPanel
  end
  object P10310: TPanel
  end
  object P10311: TPanel
  end
  object P10312: TPanel
  end
  object P10313: TPanel
  end
  object P10314: TPanel
  end
  object P10315: TPanel
  end
  object P10316: TPanel
  end
  object P10317: TPanel
  end
  object P10318: TPanel
  end
  object P10319: TPanel
  end
  object P10320: TPanel
  end
  object P10321: TPanel
  end
  object P10322: TPanel
  end
  object P10323: TPanel
  end
  object P10324: TPanel
  end
  object P10325: TPanel
  end
  object P10326: TPanel
  end
  object P10327: TPanel
  end
  object P10328: TPanel
  end
  object P10329: TPanel
  end
  object P10330: TPanel
  end
  object P10331: TPanel
  end
  object P10332: TPanel
  end
  object P10333: TPanel
  end
  object P10334: TPanel
  end
  object P10335: TPanel
  end
  object P10336: TPanel
  end
  object P10337: TPanel
  end
  object P10338: TPanel
  end
  object P10339: TPanel
  end
  object P10340: TPanel
  end
  object P10341: TPanel
  end
  object P10342: TPanel
  end
  object P10343: TPanel
  end
  object P10344: TPanel
  end
  object P10345: TPanel
  end
  object P10346: TPanel
  end
  object P10347: TPanel
  end
  object P10348: TPanel
  end
  object P10349: TPanel
  end
  object P10350: TPanel
  end
  object P10351: TPanel
  end
  object P10352: TPanel
  end
  object P10353: TPanel
  end
  object P10354: TPanel
  end
  object P10355: TPanel
  end
  object P10356: TPanel
  end
  object P10357: TPanel
  end
  object P10358: TPanel
  end
  object P10359: TPanel
  end
  object P10360: TPanel
  end
  object P10361: TPanel
  end
  object P10362: TPanel
  end
  object P10363: TPanel
  end
  object P10364: TPanel
  end
  object P10365: TPanel
  end
  object P10366: TPanel
  end
  object P10367: TPanel
  end
  object P10368: TPanel
  end
  object P10369: TPanel
  end
  object P10370: TPanel
  end
  object P10371: TPanel
  end
  object P10372: TPanel
  end
  object P10373: TPanel
  end
  object P10374: TPanel
  end
  object P10375: TPanel
  end
  object P10376: TPanel
  end
  object P10377: TPanel
  end
  object P10378: TPanel
  end
  object P10379: TPanel
  end
  object P10380: TPanel
  end
  object P10381: TPanel
  end
  object P10382: TPanel
  end
  object P10383: TPanel
  end
  object P10384: TPanel
  end
  object P10385: TPanel
  end
  object P10386: TPanel
  end
  object P10387: TPanel
  end
  object P10388: TPanel
  end
  object P10389: TPanel
  end
  object P10390: TPanel
  end
  object P10391: TPanel
  end
  object P10392: TPanel
  end
  object P10393: TPanel
  end
  object P10394: TPanel
  end
  object P10395: TPanel
  end
  object P10396: TPanel
  end
  object P10397: TPanel
  end
  object P10398: TPanel
  end
  object P10399: TPanel
  end
  object P10400: TPanel
  end
  object P10401: TPanel
  end
  object P10402: TPanel
  end
  object P10403: TPanel
  end
  object P10404: TPanel
  end
  object P10405: TPanel
  end
  object P10406: TPanel
  end
  object P10407: TPanel
  end
  object P10408: TPanel
  end
  object P10409: TPanel
  end
  object P10410: TPanel
  end
  object P10411: TPanel
  end
  object P10412: TPanel
  end
  object P10413: TPanel
  end
  object P10414: TPanel
  end
  object P10415: TPanel
  end
  object P10416: TPanel
  end
  object P10417: TPanel
  end
  object P10418: TPanel
  end
  object P10419: TPanel
  end
  object P10420: TPanel
  end
  object P10421: TPanel
  end
  object P10422: TPanel
  end
  object P10423: TPanel
  end
  object P10424: TPanel
  end
  object P10425: TPanel
  end
  object P10426: TPanel
  end
  object P10427: TPanel
  end
  object P10428: TPanel
  end
  object P10429: TPanel
  end
  object P10430: TPanel
  end
  object P10431: TPanel
  end
  object P10432: TPanel
  end
  object P10433: TPanel
  end
  object P10434: TPanel
  end
  object P10435: TPanel
  end
  object P10436: TPanel
  end
  object P10437: TPanel
  end
  object P10438: TPanel
  end
  object P10439: TPanel
  end
  object P10440: TPanel
  end
  object P10441: TPanel
  end
  object P10442: TPanel
  end
  object P10443: TPanel
  end
  object P10444: TPanel
  end
  object P10445: TPanel
  end
  object P10446: TPanel
  end
  object P10447: TPanel
  end
  object P10448: TPanel
  end
  object P10449: TPanel
  end
  object P10450: TPanel
  end
  object P10451: TPanel
  end
  object P10452: TPanel
  end
  object P10453: TPanel
  end
  object P10454: TPanel
  end
  object P10455: TPanel
  end
  object P10456: TPanel
  end
  object P10457: TPanel
  end
  object P10458: TPanel
  end
  object P10459: TPanel
  end
  object P10460: TPanel
  end
  object P10461: TPanel
  end
  object P10462: TPanel
  end
  object P10463: TPanel
  end
  object P10464: TPanel
  end
  object P10465: TPanel
  end
  object P10466: TPanel
  end
  object P10467: TPanel
  end
  object P10468: TPanel
  end
  object P10469: TPanel
  end
  object P10470: TPanel
  end
  object P10471: TPanel
  end
  object P10472: TPanel
  end
  object P10473: TPanel
  end
  object P10474: TPanel
  end
  object P10475: TPanel
  end
  object P10476: TPanel
  end
  object P10477: TPanel
  end
  object P10478: TPanel
  end
  object P10479: TPanel
  end
  object P10480: TPanel
  end
  object P10481: TPanel
  end
  object P10482: TPanel
  end
  object P10483: TPanel
  end
  object P10484: TPanel
  end
  object P10485: TPanel
  end
  object P10486: TPanel
  end
  object P10487: TPanel
  end
  object P10488: TPanel
  end
  object P10489: TPanel
  end
  object P10490: TPanel
  end
  object P10491: TPanel
  end
  object P10492: TPanel
  end
  object P10493: TPanel
  end
  object P10494: TPanel
  end
  object P10495: TPanel
  end
  object P10496: TPanel
  end
  object P10497: TPanel
  end
  object P10498: TPanel
  end
  object P10499: TPanel
  end
  object P10500: TPanel
  end
  object P10501: TPanel
  end
  object P10502: TPanel
  end
  object P10503: TPanel
  end
  object P10504: TPanel
  end
  object P10505: TPanel
  end
  object P10506: TPanel
  end
  object P10507: TPanel
  end
  object P10508: TPanel
  end
  object P10509: TPanel
  end
  object P10510: TPanel
  end
  object P10511: TPanel
  end
  object P10512: TPanel
  end
  object P10513: TPanel
  end
  object P10514: TPanel
  end
  object P10515: TPanel
  end
  object P10516: TPanel
  end
  object P10517: TPanel
  end
  object P10518: TPanel
  end
  object P10519: TPanel
  end
  object P10520: TPanel
  end
  object P10521: TPanel
  end
  object P10522: TPanel
  end
  object P10523: TPanel
  end
  object P10524: TPanel
  end
  object P10525: TPanel
  end
  object P10526: TPanel
  end
  object P10527: TPanel
  end
  object P10528: TPanel
  end
  object P10529: TPanel
  end
  object P10530: TPanel
  end
  object P10531: TPanel
  end
  object P10532: TPanel
  end
  object P10533: TPanel
  end
  object P10534: TPanel
  end
  object P10535: TPanel
  end
  object P10536: TPanel
  end
  object P10537: TPanel
  end
  object P10538: TPanel
  end
  object P10539: TPanel
  end
  object P10540: TPanel
  end
  object P10541: TPanel
  end
  object P10542: TPanel
  end
  object P10543: TPanel
  end
  object P10544: TPanel
  end
  object P10545: TPanel
  end
  object P10546: TPanel
  end
  object P10547: TPanel
  end
  object P10548: TPanel
  end
  object P10549: TPanel
  end
  object P10550: TPanel
  end
  object P10551: TPanel
  end
  object P10552: TPanel
  end
  object P10553: TPanel
  end
  object P10554: TPanel
  end
  object P10555: TPanel
  end
  object P10556: TPanel
  end
  object P10557: TPanel
  end
  object P10558: TPanel
  end
  object P10559: TPanel
  end
  object P10560: TPanel
  end
  object P10561: TPanel
  end
  object P10562: TPanel
  end
  object P10563: TPanel
  end
  object P10564: TPanel
  end
  object P10565: TPanel
  end
  object P10566: TPanel
  end
  object P10567: TPanel
  end
  object P10568: TPanel
  end
  object P10569: TPanel
  end
  object P10570: TPanel
  end
  object P10571: TPanel
  end
  object P10572: TPanel
  end
  object P10573: TPanel
  end
  object P10574: TPanel
  end
  object P10575: TPanel
  end
  object P10576: TPanel
  end
  object P10577: TPanel
  end
  object P10578: TPanel
  end
  object P10579: TPanel
  end
  object P10580: TPanel
  end
  object P10581: TPanel
  end
  object P10582: TPanel
  end
  object P10583: TPanel
  end
  object P10584: TPanel
  end
  object P10585: TPanel
  end
  object P10586: TPanel
  end
  object P10587: TPanel
  end
  object P10588: TPanel
  end
  object P10589: TPanel
  end
  object P10590: TPanel
  end
  object P10591: TPanel
  end
  object P10592: TPanel
  end
  object P10593: TPanel
  end
  object P10594: TPanel
  end
  object P10595: TPanel
  end
  object P10596: TPanel
  end
  object P10597: TPanel
  end
  object P10598: TPanel
  end
  object P10599: TPanel
  end
  object P10600: TPanel
  end
  object P10601: TPanel
  end
  object P10602: TPanel
  end
  object P10603: TPanel
  end
  object P10604: TPanel
  end
  object P10605: TPanel
  end
  object P10606: TPanel
  end
  object P10607: TPanel
  end
  object P10608: TPanel
  end
  object P10609: TPanel
  end
  object P10610: TPanel
  end
  object P10611: TPanel
  end
  object P10612: TPanel
  end
  object P10613: TPanel
  end
  object P10614: TPanel
  end
  object P10615: TPanel
  end
  object P10616: TPanel
  end
  object P10617: TPanel
  end
  object P10618: TPanel
  end
  object P10619: TPanel
  end
  object P10620: TPanel
  end
  object P10621: TPanel
  end
  object P10622: TPanel
  end
  object P10623: TPanel
  end
  object P10624: TPanel
  end
  object P10625: TPanel
  end
  object P10626: TPanel
  end
  object P10627: TPanel
  end
  object P10628: TPanel
  end
  object P10629: TPanel
  end
  object P10630: TPanel
  end
  object P10631: TPanel
  end
  object P10632: TPanel
  end
  object P10633: TPanel
  end
  object P10634: TPanel
  end
  object P10635: TPanel
  end
  object P10636: TPanel
  end
  object P10637: TPanel
  end
  object P10638: TPanel
  end
  object P10639: TPanel
  end
  object P10640: TPanel
  end
  object P10641: TPanel
  end
  object P10642: TPanel
  end
  object P10643: TPanel
  end
  object P10644: TPanel
  end
  object P10645: TPanel
  end
  object P10646: TPanel
  end
  object P10647: TPanel
  end
  object P10648: TPanel
  end
  object P10649: TPanel
  end
  object P10650: TPanel
  end
  object P10651: TPanel
  end
  object P10652: TPanel
  end
  object P10653: TPanel
  end
  object P10654: TPanel
  end
  object P10655: TPanel
  end
  object P10656: TPanel
  end
  object P10657: TPanel
  end
  object P10658: TPanel
  end
  object P10659: TPanel
  end
  object P10660: TPanel
  end
  object P10661: TPanel
  end
  object P10662: TPanel
  end
  object P10663: TPanel
  end
  object P10664: TPanel
  end
  object P10665: TPanel
  end
  object P10666: TPanel
  end
  object P10667: TPanel
  end
  object P10668: TPanel
  end
  object P10669: TPanel
  end
  object P10670: TPanel
  end
  object P10671: TPanel
  end
  object P10672: TPanel
  end
  object P10673: TPanel
  end
  object P10674: TPanel
  end
  object P10675: TPanel
  end
  object P10676: TPanel
  end
  object P10677: TPanel
  end
  object P10678: TPanel
  end
  object P10679: TPanel
  end
  object P10680: TPanel
  end
  object P10681: TPanel
  end
  object P10682: TPanel
  end
  object P10683: TPanel
  end
  object P10684: TPanel
  end
  object P10685: TPanel
  end
  object P10686: TPanel
  end
  object P10687: TPanel
  end
  object P10688: TPanel
  end
  object P10689: TPanel
  end
  object P10690: TPanel
  end
  object P10691: TPanel
  end
  object P10692: TPanel
  end
  object P10693: TPanel
  end
  object P10694: TPanel
  end
  object P10695: TPanel
  end
  object P10696: TPanel
  end
  object P10697: TPanel
  end
  object P10698: TPanel
  end
  object P10699: TPanel
  end
  object P10700: TPanel
  end
  object P10701: TPanel
  end
  object P10702: TPanel
  end
  object P10703: TPanel
  end
  object P10704: TPanel
  end
  object P10705: TPanel
  end
  object P10706: TPanel
  end
  object P10707: TPanel
  end
  object P10708: TPanel
  end
  object P10709: TPanel
  end
  object P10710: TPanel
  end
  object P10711: TPanel
  end
  object P10712: TPanel
  end
  object P10713: TPanel
  end
  object P10714: TPanel
  end
  object P10715: TPanel
  end
  object P10716: TPanel
  end
  object P10717: TPanel
  end
  object P10718: TPanel
  end
  object P10719: TPanel
  end
  object P10720: TPanel
  end
  object P10721: TPanel
  end
  object P10722: TPanel
  end
  object P10723: TPanel
  end
  object P10724: TPanel
  end
  object P10725: TPanel
  end
  object P10726: TPanel
  end
  object P10727: TPanel
  end
  object P10728: TPanel
  end
  object P10729: TPanel
  end
  object P10730: TPanel
  end
  object P10731: TPanel
  end
  object P10732: TPanel
  end
  object P10733: TPanel
  end
  object P10734: TPanel
  end
  object P10735: TPanel
  end
  object P10736: TPanel
  end
  object P10737: TPanel
  end
  object P10738: TPanel
  end
  object P10739: TPanel
  end
  object P10740: TPanel
  end
  object P10741: TPanel
  end
  object P10742: TPanel
  end
  object P10743: TPanel
  end
  object P10744: TPanel
  end
  object P10745: TPanel
  end
  object P10746: TPanel
  end
  object P10747: TPanel
  end
  object P10748: TPanel
  end
  object P10749: TPanel
  end
  object P10750: TPanel
  end
  object P10751: TPanel
  end
  object P10752: TPanel
  end
  object P10753: TPanel
  end
  object P10754: TPanel
  end
  object P10755: TPanel
  end
  object P10756: TPanel
  end
  object P10757: TPanel
  end
  object P10758: TPanel
  end
  object P10759: TPanel
  end
  object P10760: TPanel
  end
  object P10761: TPanel
  end
  object P10762: TPanel
  end
  object P10763: TPanel
  end
  object P10764: TPanel
  end
  object P10765: TPanel
  end
  object P10766: TPanel
  end
  object P10767: TPanel
  end
  object P10768: TPanel
  end
  object P10769: TPanel
  end
  object P10770: TPanel
  end
  object P10771: TPanel
  end
  object P10772: TPanel
  end
  object P10773: TPanel
  end
  object P10774: TPanel
  end
  object P10775: TPanel
  end
  object P10776: TPanel
  end
  object P10777: TPanel
  end
  object P10778: TPanel
  end
  object P10779: TPanel
  end
  object P10780: TPanel
  end
  object P10781: TPanel
  end
  object P10782: TPanel
  end
  object P10783: TPanel
  end
  object P10784: TPanel
  end
  object P10785: TPanel
  end
  object P10786: TPanel
  end
  object P10787: TPanel
  end
  object P10788: TPanel
  end
  object P10789: TPanel
  end
  object P10790: TPanel
  end
  object P10791: TPanel
  end
  object P10792: TPanel
  end
  object P10793: TPanel
  end
  object P10794: TPanel
  end
  object P10795: TPanel
  end
  object P10796: TPanel
  end
  object P10797: TPanel
  end
  object P10798: TPanel
  end
  object P10799: TPanel
  end
  object P10800: TPanel
  end
  object P10801: TPanel
  end
  object P10802: TPanel
  end
  object P10803: TPanel
  end
  object P10804: TPanel
  end
  object P10805: TPanel
  end
  object P10806: TPanel
  end
  object P10807: TPanel
  end
  object P10808: TPanel
  end
  object P10809: TPanel
  end
  object P10810: TPanel
  end
  object P10811: TPanel
  end
  object P10812: TPanel
  end
  object P10813: TPanel
  end
  object P10814: TPanel
  end
  object P10815: TPanel
  end
  object P10816: TPanel
  end
  object P10817: TPanel
  end
  object P10818: TPanel
  end
  object P10819: TPanel
  end
  object P10820: TPanel
  end
  object P10821: TPanel
  end
  object P10822: TPanel
  end
  object P10823: TPanel
  end
  object P10824: TPanel
  end
  object P10825: TPanel
  end
  object P10826: TPanel
  end
  object P10827: TPanel
  end
  object P10828: TPanel
  end
  object P10829: TPanel
  end
  object P10830: TPanel
  end
  object P10831: TPanel
  end
  object P10832: TPanel
  end
  object P10833: TPanel
  end
  object P10834: TPanel
  end
  object P10835: TPanel
  end
  object P10836: TPanel
  end
  object P10837: TPanel
  end
  object P10838: TPanel
  end
  object P10839: TPanel
  end
  object P10840: TPanel
  end
  object P10841: TPanel
  end
  object P10842: TPanel
  end
  object P10843: TPanel
  end
  object P10844: TPanel
  end
  object P10845: TPanel
  end
  object P10846: TPanel
  end
  object P10847: TPanel
  end
  object P10848: TPanel
  end
  object P10849: TPanel
  end
  object P10850: TPanel
  end
  object P10851: TPanel
  end
  object P10852: TPanel
  end
  object P10853: TPanel
  end
  object P10854: TPanel
  end
  object P10855: TPanel
  end
  object P10856: TPanel
  end
  object P10857: TPanel
  end
  object P10858: TPanel
  end
  object P10859: TPanel
  end
  object P10860: TPanel
  end
  object P10861: TPanel
  end
  object P10862: TPanel
  end
  object P10863: TPanel
  end
  object P10864: TPanel
  end
  object P10865: TPanel
  end
  object P10866: TPanel
  end
  object P10867: TPanel
  end
  object P10868: TPanel
  end
  object P10869: TPanel
  end
  object P10870: TPanel
  end
  object P10871: TPanel
  end
  object P10872: TPanel
  end
  object P10873: TPanel
  end
  object P10874: TPanel
  end
  object P10875: TPanel
  end
  object P10876: TPanel
  end
  object P10877: TPanel
  end
  object P10878: TPanel
  end
  object P10879: TPanel
  end
  object P10880: TPanel
  end
  object P10881: TPanel
  end
  object P10882: TPanel
  end
  object P10883: TPanel
  end
  object P10884: TPanel
  end
  object P10885: TPanel
  end
  object P10886: TPanel
  end
  object P10887: TPanel
  end
  object P10888: TPanel
  end
  object P10889: TPanel
  end
  object P10890: TPanel
  end
  object P10891: TPanel
  end
  object P10892: TPanel
  end
  object P10893: TPanel
  end
  object P10894: TPanel
  end
  object P10895: TPanel
  end
  object P10896: TPanel
  end
  object P10897: TPanel
  end
  object P10898: TPanel
  end
  object P10899: TPanel
  end
  object P10900: TPanel
  end
  object P10901: TPanel
  end
  object P10902: TPanel
  end
  object P10903: TPanel
  end
  object P10904: TPanel
  end
  object P10905: TPanel
  end
  object P10906: TPanel
  end
  object P10907: TPanel
  end
  object P10908: TPanel
  end
  object P10909: TPanel
  end
  object P10910: TPanel
  end
  object P10911: TPanel
  end
  object P10912: TPanel
  end
  object P10913: TPanel
  end
  object P10914: TPanel
  end
  object P10915: TPanel
  end
  object P10916: TPanel
  end
  object P10917: TPanel
  end
  object P10918: TPanel
  end
  object P10919: TPanel
  end
  object P10920: TPanel
  end
  object P10921: TPanel
  end
  object P10922: TPanel
  end
  object P10923: TPanel
  end
  object P10924: TPanel
  end
  object P10925: TPanel
  end
  object P10926: TPanel
  end
  object P10927: TPanel
  end
  object P10928: TPanel
  end
  object P10929: TPanel
  end
  object P10930: TPanel
  end
  object P10931: TPanel
  end
  object P10932: TPanel
  end
  object P10933: TPanel
  end
  object P10934: TPanel
  end
  object P10935: TPanel
  end
  object P10936: TPanel
  end
  object P10937: TPanel
  end
  object P10938: TPanel
  end
  object P10939: TPanel
  end
  object P10940: TPanel
  end
  object P10941: TPanel
  end
  object P10942: TPanel
  end
  object P10943: TPanel
  end
  object P10944: TPanel
  end
  object P10945: TPanel
  end
  object P10946: TPanel
  end
  object P10947: TPanel
  end
  object P10948: TPanel
  end
  object P10949: TPanel
  end
  object P10950: TPanel
  end
  object P10951: TPanel
  end
  object P10952: TPanel
  end
  object P10953: TPanel
  end
  object P10954: TPanel
  end
  object P10955: TPanel
  end
  object P10956: TPanel
  end
  object P10957: TPanel
  end
  object P10958: TPanel
  end
  object P10959: TPanel
  end
  object P10960: TPanel
  end
  object P10961: TPanel
  end
  object P10962: TPanel
  end
  object P10963: TPanel
  end
  object P10964: TPanel
  end
  object P10965: TPanel
  end
  object P10966: TPanel
  end
  object P10967: TPanel
  end
  object P10968: TPanel
  end
  object P10969: TPanel
  end
  object P10970: TPanel
  end
  object P10971: TPanel
  end
  object P10972: TPanel
  end
  object P10973: TPanel
  end
  object P10974: TPanel
  end
  object P10975: TPanel
  end
  object P10976: TPanel
  end
  object P10977: TPanel
  end
  object P10978: TPanel
  end
  object P10979: TPanel
  end
  object P10980: TPanel
  end
  object P10981: TPanel
  end
  object P10982: TPanel
  end
  object P10983: TPanel
  end
  object P10984: TPanel
  end
  object P10985: TPanel
  end
  object P10986: TPanel
  end
  object P10987: TPanel
  end
  object P10988: TPanel
  end
  object P10989: TPanel
  end
  object P10990: TPanel
  end
  object P10991: TPanel
  end
  object P10992: TPanel
  end
  object P10993: TPanel
  end
  object P10994: TPanel
  end
  object P10995: TPanel
  end
  object P10996: TPanel
  end
  object P10997: TPanel
  end
  object P10998: TPanel
  end
  object P10999: TPanel
  end
  object P11000: TPanel
  end
  object P11001: TPanel
  end
  object P11002: TPanel
  end
  object P11003: TPanel
  end
  object P11004: TPanel
  end
  object P11005: TPanel
  end
  object P11006: TPanel
  end
  object P11007: TPanel
  end
  object P11008: TPanel
  end
  object P11009: TPanel
  end
  object P11010: TPanel
  end
  object P11011: TPanel
  end
  object P11012: TPanel
  end
  object P11013: TPanel
  end
  object P11014: TPanel
  end
  object P11015: TPanel
  end
  object P11016: TPanel
  end
  object P11017: TPanel
  end
  object P11018: TPanel
  end
  object P11019: TPanel
  end
  object P11020: TPanel
  end
  object P11021: TPanel
  end
  object P11022: TPanel
  end
  object P11023: TPanel
  end
  object P11024: TPanel
  end
  object P11025: TPanel
  end
  object P11026: TPanel
  end
  object P11027: TPanel
  end
  object P11028: TPanel
  end
  object P11029: TPanel
  end
  object P11030: TPanel
  end
  object P11031: TPanel
  end
  object P11032: TPanel
  end
  object P11033: TPanel
  end
  object P11034: TPanel
  end
  object P11035: TPanel
  end
  object P11036: TPanel
  end
  object P11037: TPanel
  end
  object P11038: TPanel
  end
  object P11039: TPanel
  end
  object P11040: TPanel
  end
  object P11041: TPanel
  end
  object P11042: TPanel
  end
  object P11043: TPanel
  end
  object P11044: TPanel
  end
  object P11045: TPanel
  end
  object P11046: TPanel
  end
  object P11047: TPanel
  end
  object P11048: TPanel
  end
  object P11049: TPanel
  end
  object P11050: TPanel
  end
  object P11051: TPanel
  end
  object P11052: TPanel
  end
  object P11053: TPanel
  end
  object P11054: TPanel
  end
  object P11055: TPanel
  end
  object P11056: TPanel
  end
  object P11057: TPanel
  end
  object P11058: TPanel
  end
  object P11059: TPanel
  end
  object P11060: TPanel
  end
  object P11061: TPanel
  end
  object P11062: TPanel
  end
  object P11063: TPanel
  end
  object P11064: TPanel
  end
  object P11065: TPanel
  end
  object P11066: TPanel
  end
  object P11067: TPanel
  end
  object P11068: TPanel
  end
  object P11069: TPanel
  end
  object P11070: TPanel
  end
  object P11071: TPanel
  end
  object P11072: TPanel
  end
  object P11073: TPanel
  end
  object P11074: TPanel
  end
  object P11075: TPanel
  end
  object P11076: TPanel
  end
  object P11077: TPanel
  end
  object P11078: TPanel
  end
  object P11079: TPanel
  end
  object P11080: TPanel
  end
  object P11081: TPanel
  end
  object P11082: TPanel
  end
  object P11083: TPanel
  end
  object P11084: TPanel
  end
  object P11085: TPanel
  end
  object P11086: TPanel
  end
  object P11087: TPanel
  end
  object P11088: TPanel
  end
  object P11089: TPanel
  end
  object P11090: TPanel
  end
  object P11091: TPanel
  end
  object P11092: TPanel
  end
  object P11093: TPanel
  end
  object P11094: TPanel
  end
  object P11095: TPanel
  end
  object P11096: TPanel
  end
  object P11097: TPanel
  end
  object P11098: TPanel
  end
  object P11099: TPanel
  end
  object P11100: TPanel
  end
  object P11101: TPanel
  end
  object P11102: TPanel
  end
  object P11103: TPanel
  end
  object P11104: TPanel
  end
  object P11105: TPanel
  end
  object P11106: TPanel
  end
  object P11107: TPanel
  end
  object P11108: TPanel
  end
  object P11109: TPanel
  end
  object P11110: TPanel
  end
  object P11111: TPanel
  end
  object P11112: TPanel
  end
  object P11113: TPanel
  end
  object P11114: TPanel
  end
  object P11115: TPanel
  end
  object P11116: TPanel
  end
  object P11117: TPanel
  end
  object P11118: TPanel
  end
  object P11119: TPanel
  end
  object P11120: TPanel
  end
  object P11121: TPanel
  end
  object P11122: TPanel
  end
  object P11123: TPanel
  end
  object P11124: TPanel
  end
  object P11125: TPanel
  end
  object P11126: TPanel
  end
  object P11127: TPanel
  end
  object P11128: TPanel
  end
  object P11129: TPanel
  end
  object P11130: TPanel
  end
  object P11131: TPanel
  end
  object P11132: TPanel
  end
  object P11133: TPanel
  end
  object P11134: TPanel
  end
  object P11135: TPanel
  end
  object P11136: TPanel
  end
  object P11137: TPanel
  end
  object P11138: TPanel
  end
  object P11139: TPanel
  end
  object P11140: TPanel
  end
  object P11141: TPanel
  end
  object P11142: TPanel
  end
  object P11143: TPanel
  end
  object P11144: TPanel
  end
  object P11145: TPanel
  end
  object P11146: TPanel
  end
  object P11147: TPanel
  end
  object P11148: TPanel
  end
  object P11149: TPanel
  end
  object P11150: TPanel
  end
  object P11151: TPanel
  end
  object P11152: TPanel
  end
  object P11153: TPanel
  end
  object P11154: TPanel
  end
  object P11155: TPanel
  end
  object P11156: TPanel
  end
  object P11157: TPanel
  end
  object P11158: TPanel
  end
  object P11159: TPanel
  end
  object P11160: TPanel
  end
  object P11161: TPanel
  end
  object P11162: TPanel
  end
  object P11163: TPanel
  end
  object P11164: TPanel
  end
  object P11165: TPanel
  end
  object P11166: TPanel
  end
  object P11167: TPanel
  end
  object P11168: TPanel
  end
  object P11169: TPanel
  end
  object P11170: TPanel
  end
  object P11171: TPanel
  end
  object P11172: TPanel
  end
  object P11173: TPanel
  end
  object P11174: TPanel
  end
  object P11175: TPanel
  end
  object P11176: TPanel
  end
  object P11177: TPanel
  end
  object P11178: TPanel
  end
  object P11179: TPanel
  end
  object P11180: TPanel
  end
  object P11181: TPanel
  end
  object P11182: TPanel
  end
  object P11183: TPanel
  end
  object P11184: TPanel
  end
  object P11185: TPanel
  end
  object P11186: TPanel
  end
  object P11187: TPanel
  end
  object P11188: TPanel
  end
  object P11189: TPanel
  end
  object P11190: TPanel
  end
  object P11191: TPanel
  end
  object P11192: TPanel
  end
  object P11193: TPanel
  end
  object P11194: TPanel
  end
  object P11195: TPanel
  end
  object P11196: TPanel
  end
  object P11197: TPanel
  end
  object P11198: TPanel
  end
  object P11199: TPanel
  end
  object P11200: TPanel
  end
  object P11201: TPanel
  end
  object P11202: TPanel
  end
  object P11203: TPanel
  end
  object P11204: TPanel
  end
  object P11205: TPanel
  end
  object P11206: TPanel
  end
  object P11207: TPanel
  end
  object P11208: TPanel
  end
  object P11209: TPanel
  end
  object P11210: TPanel
  end
  object P11211: TPanel
  end
  object P11212: TPanel
  end
  object P11213: TPanel
  end
  object P11214: TPanel
  end
  object P11215: TPanel
  end
  object P11216: TPanel
  end
  object P11217: TPanel
  end
  object P11218: TPanel
  end
  object P11219: TPanel
  end
  object P11220: TPanel
  end
  object P11221: TPanel
  end
  object P11222: TPanel
  end
  object P11223: TPanel
  end
  object P11224: TPanel
  end
  object P11225: TPanel
  end
  object P11226: TPanel
  end
  object P11227: TPanel
  end
  object P11228: TPanel
  end
  object P11229: TPanel
  end
  object P11230: TPanel
  end
  object P11231: TPanel
  end
  object P11232: TPanel
  end
  object P11233: TPanel
  end
  object P11234: TPanel
  end
  object P11235: TPanel
  end
  object P11236: TPanel
  end
  object P11237: TPanel
  end
  object P11238: TPanel
  end
  object P11239: TPanel
  end
  object P11240: TPanel
  end
  object P11241: TPanel
  end
  object P11242: TPanel
  end
  object P11243: TPanel
  end
  object P11244: TPanel
  end
  object P11245: TPanel
  end
  object P11246: TPanel
  end
  object P11247: TPanel
  end
  object P11248: TPanel
  end
  object P11249: TPanel
  end
  object P11250: TPanel
  end
  object P11251: TPanel
  end
  object P11252: TPanel
  end
  object P11253: TPanel
  end
  object P11254: TPanel
  end
  object P11255: TPanel
  end
  object P11256: TPanel
  end
  object P11257: TPanel
  end
  object P11258: TPanel
  end
  object P11259: TPanel
  end
  object P11260: TPanel
  end
  object P11261: TPanel
  end
  object P11262: TPanel
  end
  object P11263: TPanel
  end
  object P11264: TPanel
  end
  object P11265: TPanel
  end
  object P11266: TPanel
  end
  object P11267: TPanel
  end
  object P11268: TPanel
  end
  object P11269: TPanel
  end
  object P11270: TPanel
  end
  object P11271: TPanel
  end
  object P11272: TPanel
  end
  object P11273: TPanel
  end
  object P11274: TPanel
  end
  object P11275: TPanel
  end
  object P11276: TPanel
  end
  object P11277: TPanel
  end
  object P11278: TPanel
  end
  object P11279: TPanel
  end
  object P11280: TPanel
  end
  object P11281: TPanel
  end
  object P11282: TPanel
  end
  object P11283: TPanel
  end
  object P11284: TPanel
  end
  object P11285: TPanel
  end
  object P11286: TPanel
  end
  object P11287: TPanel
  end
  object P11288: TPanel
  end
  object P11289: TPanel
  end
  object P11290: TPanel
  end
  object P11291: TPanel
  end
  object P11292: TPanel
  end
  object P11293: TPanel
  end
  object P11294: TPanel
  end
  object P11295: TPanel
  end
  object P11296: TPanel
  end
  object P11297: TPanel
  end
  object P11298: TPanel
  end
  object P11299: TPanel
  end
  object P11300: TPanel
  end
  object P11301: TPanel
  end
  object P11302: TPanel
  end
  object P11303: TPanel
  end
  object P11304: TPanel
  end
  object P11305: TPanel
  end
  object P11306: TPanel
  end
  object P11307: TPanel
  end
  object P11308: TPanel
  end
  object P11309: TPanel
  end
  object P11310: TPanel
  end
  object P11311: TPanel
  end
  object P11312: TPanel
  end
  object P11313: TPanel
  end
  object P11314: TPanel
  end
  object P11315: TPanel
  end
  object P11316: TPanel
  end
  object P11317: TPanel
  end
  object P11318: TPanel
  end
  object P11319: TPanel
  end
  object P11320: TPanel
  end
  object P11321: TPanel
  end
  object P11322: TPanel
  end
  object P11323: TPanel
  end
  object P11324: TPanel
  end
  object P11325: TPanel
  end
  object P11326: TPanel
  end
  object P11327: TPanel
  end
  object P11328: TPanel
  end
  object P11329: TPanel
  end
  object P11330: TPanel
  end
  object P11331: TPanel
  end
  object P11332: TPanel
  end
  object P11333: TPanel
  end
  object P11334: TPanel
  end
  object P11335: TPanel
  end
  object P11336: TPanel
  end
  object P11337: TPanel
  end
  object P11338: TPanel
  end
  object P11339: TPanel
  end
  object P11340: TPanel
  end
  object P11341: TPanel
  end
  object P11342: TPanel
  end
  object P11343: TPanel
  end
  object P11344: TPanel
  end
  object P11345: TPanel
  end
  object P11346: TPanel
  end
  object P11347: TPanel
  end
  object P11348: TPanel
  end
  object P11349: TPanel
  end
  object P11350: TPanel
  end
  object P11351: TPanel
  end
  object P11352: TPanel
  end
  object P11353: TPanel
  end
  object P11354: TPanel
  end
  object P11355: TPanel
  end
  object P11356: TPanel
  end
  object P11357: TPanel
  end
  object P11358: TPanel
  end
  object P11359: TPanel
  end
  object P11360: TPanel
  end
  object P11361: TPanel
  end
  object P11362: TPanel
  end
  object P11363: TPanel
  end
  object P11364: TPanel
  end
  object P11365: TPanel
  end
  object P11366: TPanel
  end
  object P11367: TPanel
  end
  object P11368: TPanel
  end
  object P11369: TPanel
  end
  object P11370: TPanel
  end
  object P11371: TPanel
  end
  object P11372: TPanel
  end
  object P11373: TPanel
  end
  object P11374: TPanel
  end
  object P11375: TPanel
  end
  object P11376: TPanel
  end
  object P11377: TPanel
  end
  object P11378: TPanel
  end
  object P11379: TPanel
  end
  object P11380: TPanel
  end
  object P11381: TPanel
  end
  object P11382: TPanel
  end
  object P11383: TPanel
  end
  object P11384: TPanel
  end
  object P11385: TPanel
  end
  object P11386: TPanel
  end
  object P11387: TPanel
  end
  object P11388: TPanel
  end
  object P11389: TPanel
  end
  object P11390: TPanel
  end
  object P11391: TPanel
  end
  object P11392: TPanel
  end
  object P11393: TPanel
  end
  object P11394: TPanel
  end
  object P11395: TPanel
  end
  object P11396: TPanel
  end
  object P11397: TPanel
  end
  object P11398: TPanel
  end
  object P11399: TPanel
  end
  object P11400: TPanel
  end
  object P11401: TPanel
  end
  object P11402: TPanel
  end
  object P11403: TPanel
  end
  object P11404: TPanel
  end
  object P11405: TPanel
  end
  object P11406: TPanel
  end
  object P11407: TPanel
  end
  object P11408: TPanel
  end
  object P11409: TPanel
  end
  object P11410: TPanel
  end
  object P11411: TPanel
  end
  object P11412: TPanel
  end
  object P11413: TPanel
  end
  object P11414: TPanel
  end
  object P11415: TPanel
  end
  object P11416: TPanel
  end
  object P11417: TPanel
  end
  object P11418: TPanel
  end
  object P11419: TPanel
  end
  object P11420: TPanel
  end
  object P11421: TPanel
  end
  object P11422: TPanel
  end
  object P11423: TPanel
  end
  object P11424: TPanel
  end
  object P11425: TPanel
  end
  object P11426: TPanel
  end
  object P11427: TPanel
  end
  object P11428: TPanel
  end
  object P11429: TPanel
  end
  object P11430: TPanel
  end
  object P11431: TPanel
  end
  object P11432: TPanel
  end
  object P11433: TPanel
  end
  object P11434: TPanel
  end
  object P11435: TPanel
  end
  object P11436: TPanel
  end
  object P11437: TPanel
  end
  object P11438: TPanel
  end
  object P11439: TPanel
  end
  object P11440: TPanel
  end
  object P11441: TPanel
  end
  object P11442: TPanel
  end
  object P11443: TPanel
  end
  object P11444: TPanel
  end
  object P11445: TPanel
  end
  object P11446: TPanel
  end
  object P11447: TPanel
  end
  object P11448: TPanel
  end
  object P11449: TPanel
  end
  object P11450: TPanel
  end
  object P11451: TPanel
  end
  object P11452: TPanel
  end
  object P11453: TPanel
  end
  object P11454: TPanel
  end
  object P11455: TPanel
  end
  object P11456: TPanel
  end
  object P11457: TPanel
  end
  object P11458: TPanel
  end
  object P11459: TPanel
  end
  object P11460: TPanel
  end
  object P11461: TPanel
  end
  object P11462: TPanel
  end
  object P11463: TPanel
  end
  object P11464: TPanel
  end
  object P11465: TPanel
  end
  object P11466: TPanel
  end
  object P11467: TPanel
  end
  object P11468: TPanel
  end
  object P11469: TPanel
  end
  object P11470: TPanel
  end
  object P11471: TPanel
  end
  object P11472: TPanel
  end
  object P11473: TPanel
  end
  object P11474: TPanel
  end
  object P11475: TPanel
  end
  object P11476: TPanel
  end
  object P11477: TPanel
  end
  object P11478: TPanel
  end
  object P11479: TPanel
  end
  object P11480: TPanel
  end
  object P11481: TPanel
  end
  object P11482: TPanel
  end
  object P11483: TPanel
  end
  object P11484: TPanel
  end
  object P11485: TPanel
  end
  object P11486: TPanel
  end
  object P11487: TPanel
  end
  object P11488: TPanel
  end
  object P11489: TPanel
  end
  object P11490: TPanel
  end
  object P11491: TPanel
  end
  object P11492: TPanel
  end
  object P11493: TPanel
  end
  object P11494: TPanel
  end
  object P11495: TPanel
  end
  object P11496: TPanel
  end
  object P11497: TPanel
  end
  object P11498: TPanel
  end
  object P11499: TPanel
  end
  object P11500: TPanel
  end
  object P11501: TPanel
  end
  object P11502: TPanel
  end
  object P11503: TPanel
  end
  object P11504: TPanel
  end
  object P11505: TPanel
  end
  object P11506: TPanel
  end
  object P11507: TPanel
  end
  object P11508: TPanel
  end
  object P11509: TPanel
  end
  object P11510: TPanel
  end
  object P11511: TPanel
  end
  object P11512: TPanel
  end
  object P11513: TPanel
  end
  object P11514: TPanel
  end
  object P11515: TPanel
  end
  object P11516: TPanel
  end
  object P11517: TPanel
  end
  object P11518: TPanel
  end
  object P11519: TPanel
  end
  object P11520: TPanel
  end
  object P11521: TPanel
  end
  object P11522: TPanel
  end
  object P11523: TPanel
  end
  object P11524: TPanel
  end
  object P11525: TPanel
  end
  object P11526: TPanel
  end
  object P11527: TPanel
  end
  object P11528: TPanel
  end
  object P11529: TPanel
  end
  object P11530: TPanel
  end
  object P11531: TPanel
  end
  object P11532: TPanel
  end
  object P11533: TPanel
  end
  object P11534: TPanel
  end
  object P11535: TPanel
  end
  object P11536: TPanel
  end
  object P11537: TPanel
  end
  object P11538: TPanel
  end
  object P11539: TPanel
  end
  object P11540: TPanel
  end
  object P11541: TPanel
  end
  object P11542: TPanel
  end
  object P11543: TPanel
  end
  object P11544: TPanel
  end
  object P11545: TPanel
  end
  object P11546: TPanel
  end
  object P11547: TPanel
  end
  object P11548: TPanel
  end
  object P11549: TPanel
  end
  object P11550: TPanel
  end
  object P11551: TPanel
  end
  object P11552: TPanel
  end
  object P11553: TPanel
  end
  object P11554: TPanel
  end
  object P11555: TPanel
  end
  object P11556: TPanel
  end
  object P11557: TPanel
  end
  object P11558: TPanel
  end
  object P11559: TPanel
  end
  object P11560: TPanel
  end
  object P11561: TPanel
  end
  object P11562: TPanel
  end
  object P11563: TPanel
  end
  object P11564: TPanel
  end
  object P11565: TPanel
  end
  object P11566: TPanel
  end
  object P11567: TPanel
  end
  object P11568: TPanel
  end
  object P11569: TPanel
  end
  object P11570: TPanel
  end
  object P11571: TPanel
  end
  object P11572: TPanel
  end
  object P11573: TPanel
  end
  object P11574: TPanel
  end
  object P11575: TPanel
  end
  object P11576: TPanel
  end
  object P11577: TPanel
  end
  object P11578: TPanel
  end
  object P11579: TPanel
  end
  object P11580: TPanel
  end
  object P11581: TPanel
  end
  object P11582: TPanel
  end
  object P11583: TPanel
  end
  object P11584: TPanel
  end
  object P11585: TPanel
  end
  object P11586: TPanel
  end
  object P11587: TPanel
  end
  object P11588: TPanel
  end
  object P11589: TPanel
  end
  object P11590: TPanel
  end
  object P11591: TPanel
  end
  object P11592: TPanel
  end
  object P11593: TPanel
  end
  object P11594: TPanel
  end
  object P11595: TPanel
  end
  object P11596: TPanel
  end
  object P11597: TPanel
  end
  object P11598: TPanel
  end
  object P11599: TPanel
  end
  object P11600: TPanel
  end
  object P11601: TPanel
  end
  object P11602: TPanel
  end
  object P11603: TPanel
  end
  object P11604: TPanel
  end
  object P11605: TPanel
  end
  object P11606: TPanel
  end
  object P11607: TPanel
  end
  object P11608: TPanel
  end
  object P11609: TPanel
  end
  object P11610: TPanel
  end
  object P11611: TPanel
  end
  object P11612: TPanel
  end
  object P11613: TPanel
  end
  object P11614: TPanel
  end
  object P11615: TPanel
  end
  object P11616: TPanel
  end
  object P11617: TPanel
  end
  object P11618: TPanel
  end
  object P11619: TPanel
  end
  object P11620: TPanel
  end
  object P11621: TPanel
  end
  object P11622: TPanel
  end
  object P11623: TPanel
  end
  object P11624: TPanel
  end
  object P11625: TPanel
  end
  object P11626: TPanel
  end
  object P11627: TPanel
  end
  object P11628: TPanel
  end
  object P11629: TPanel
  end
  object P11630: TPanel
  end
  object P11631: TPanel
  end
  object P11632: TPanel
  end
  object P11633: TPanel
  end
  object P11634: TPanel
  end
  object P11635: TPanel
  end
  object P11636: TPanel
  end
  object P11637: TPanel
  end
  object P11638: TPanel
  end
  object P11639: TPanel
  end
  object P11640: TPanel
  end
  object P11641: TPanel
  end
  object P11642: TPanel
  end
  object P11643: TPanel
  end
  object P11644: TPanel
  end
  object P11645: TPanel
  end
  object P11646: TPanel
  end
  object P11647: TPanel
  end
  object P11648: TPanel
  end
  object P11649: TPanel
  end
  object P11650: TPanel
  end
  object P11651: TPanel
  end
  object P11652: TPanel
  end
  object P11653: TPanel
  end
  object P11654: TPanel
  end
  object P11655: TPanel
  end
  object P11656: TPanel
  end
  object P11657: TPanel
  end
  object P11658: TPanel
  end
  object P11659: TPanel
  end
  object P11660: TPanel
  end
  object P11661: TPanel
  end
  object P11662: TPanel
  end
  object P11663: TPanel
  end
  object P11664: TPanel
  end
  object P11665: TPanel
  end
  object P11666: TPanel
  end
  object P11667: TPanel
  end
  object P11668: TPanel
  end
  object P11669: TPanel
  end
  object P11670: TPanel
  end
  object P11671: TPanel
  end
  object P11672: TPanel
  end
  object P11673: TPanel
  end
  object P11674: TPanel
  end
  object P11675: TPanel
  end
  object P11676: TPanel
  end
  object P11677: TPanel
  end
  object P11678: TPanel
  end
  object P11679: TPanel
  end
  object P11680: TPanel
  end
  object P11681: TPanel
  end
  object P11682: TPanel
  end
  object P11683: TPanel
  end
  object P11684: TPanel
  end
  object P11685: TPanel
  end
  object P11686: TPanel
  end
  object P11687: TPanel
  end
  object P11688: TPanel
  end
  object P11689: TPanel
  end
  object P11690: TPanel
  end
  object P11691: TPanel
  end
  object P11692: TPanel
  end
  object P11693: TPanel
  end
  object P11694: TPanel
  end
  object P11695: TPanel
  end
  object P11696: TPanel
  end
  object P11697: TPanel
  end
  object P11698: TPanel
  end
  object P11699: TPanel
  end
  object P11700: TPanel
  end
  object P11701: TPanel
  end
  object P11702: TPanel
  end
  object P11703: TPanel
  end
  object P11704: TPanel
  end
  object P11705: TPanel
  end
  object P11706: TPanel
  end
  object P11707: TPanel
  end
  object P11708: TPanel
  end
  object P11709: TPanel
  end
  object P11710: TPanel
  end
  object P11711: TPanel
  end
  object P11712: TPanel
  end
  object P11713: TPanel
  end
  object P11714: TPanel
  end
  object P11715: TPanel
  end
  object P11716: TPanel
  end
  object P11717: TPanel
  end
  object P11718: TPanel
  end
  object P11719: TPanel
  end
  object P11720: TPanel
  end
  object P11721: TPanel
  end
  object P11722: TPanel
  end
  object P11723: TPanel
  end
  object P11724: TPanel
  end
  object P11725: TPanel
  end
  object P11726: TPanel
  end
  object P11727: TPanel
  end
  object P11728: TPanel
  end
  object P11729: TPanel
  end
  object P11730: TPanel
  end
  object P11731: TPanel
  end
  object P11732: TPanel
  end
  object P11733: TPanel
  end
  object P11734: TPanel
  end
  object P11735: TPanel
  end
  object P11736: TPanel
  end
  object P11737: TPanel
  end
  object P11738: TPanel
  end
  object P11739: TPanel
  end
  object P11740: TPanel
  end
  object P11741: TPanel
  end
  object P11742: TPanel
  end
  object P11743: TPanel
  end
  object P11744: TPanel
  end
  object P11745: TPanel
  end
  object P11746: TPanel
  end
  object P11747: TPanel
  end
  object P11748: TPanel
  end
  object P11749: TPanel
  end
  object P11750: TPanel
  end
  object P11751: TPanel
  end
  object P11752: TPanel
  end
  object P11753: TPanel
  end
  object P11754: TPanel
  end
  object P11755: TPanel
  end
  object P11756: TPanel
  end
  object P11757: TPanel
  end
  object P11758: TPanel
  end
  object P11759: TPanel
  end
  object P11760: TPanel
  end
  object P11761: TPanel
  end
  object P11762: TPanel
  end
  object P11763: TPanel
  end
  object P11764: TPanel
  end
  object P11765: TPanel
  end
  object P11766: TPanel
  end
  object P11767: TPanel
  end
  object P11768: TPanel
  end
  object P11769: TPanel
  end
  object P11770: TPanel
  end
  object P11771: TPanel
  end
  object P11772: TPanel
  end
  object P11773: TPanel
  end
  object P11774: TPanel
  end
  object P11775: TPanel
  end
  object P11776: TPanel
  end
  object P11777: TPanel
  end
  object P11778: TPanel
  end
  object P11779: TPanel
  end
  object P11780: TPanel
  end
  object P11781: TPanel
  end
  object P11782: TPanel
  end
  object P11783: TPanel
  end
  object P11784: TPanel
  end
  object P11785: TPanel
  end
  object P11786: TPanel
  end
  object P11787: TPanel
  end
  object P11788: TPanel
  end
  object P11789: TPanel
  end
  object P11790: TPanel
  end
  object P11791: TPanel
  end
  object P11792: TPanel
  end
  object P11793: TPanel
  end
  object P11794: TPanel
  end
  object P11795: TPanel
  end
  object P11796: TPanel
  end
  object P11797: TPanel
  end
  object P11798: TPanel
  end
  object P11799: TPanel
  end
  object P11800: TPanel
  end
  object P11801: TPanel
  end
  object P11802: TPanel
  end
  object P11803: TPanel
  end
  object P11804: TPanel
  end
  object P11805: TPanel
  end
  object P11806: TPanel
  end
  object P11807: TPanel
  end
  object P11808: TPanel
  end
  object P11809: TPanel
  end
  object P11810: TPanel
  end
  object P11811: TPanel
  end
  object P11812: TPanel
  end
  object P11813: TPanel
  end
  object P11814: TPanel
  end
  object P11815: TPanel
  end
  object P11816: TPanel
  end
  object P11817: TPanel
  end
  object P11818: TPanel
  end
  object P11819: TPanel
  end
  object P11820: TPanel
  end
  object P11821: TPanel
  end
  object P11822: TPanel
  end
  object P11823: TPanel
  end
  object P11824: TPanel
  end
  object P11825: TPanel
  end
  object P11826: TPanel
  end
  object P11827: TPanel
  end
  object P11828: TPanel
  end
  object P11829: TPanel
  end
  object P11830: TPanel
  end
  object P11831: TPanel
  end
  object P11832: TPanel
  end
  object P11833: TPanel
  end
  object P11834: TPanel
  end
  object P11835: TPanel
  end
  object P11836: TPanel
  end
  object P11837: TPanel
  end
  object P11838: TPanel
  end
  object P11839: TPanel
  end
  object P11840: TPanel
  end
  object P11841: TPanel
  end
  object P11842: TPanel
  end
  object P11843: TPanel
  end
  object P11844: TPanel
  end
  object P11845: TPanel
  end
  object P11846: TPanel
  end
  object P11847: TPanel
  end
  object P11848: TPanel
  end
  object P11849: TPanel
  end
  object P11850: TPanel
  end
  object P11851: TPanel
  end
  object P11852: TPanel
  end
  object P11853: TPanel
  end
  object P11854: TPanel
  end
  object P11855: TPanel
  end
  object P11856: TPanel
  end
  object P11857: TPanel
  end
  object P11858: TPanel
  end
  object P11859: TPanel
  end
  object P11860: TPanel
  end
  object P11861: TPanel
  end
  object P11862: TPanel
  end
  object P11863: TPanel
  end
  object P11864: TPanel
  end
  object P11865: TPanel
  end
  object P11866: TPanel
  end
  object P11867: TPanel
  end
  object P11868: TPanel
  end
  object P11869: TPanel
  end
  object P11870: TPanel
  end
  object P11871: TPanel
  end
  object P11872: TPanel
  end
  object P11873: TPanel
  end
  object P11874: TPanel
  end
  object P11875: TPanel
  end
  object P11876: TPanel
  end
  object P11877: TPanel
  end
  object P11878: TPanel
  end
  object P11879: TPanel
  end
  object P11880: TPanel
  end
  object P11881: TPanel
  end
  object P11882: TPanel
  end
  object P11883: TPanel
  end
  object P11884: TPanel
  end
  object P11885: TPanel
  end
  object P11886: TPanel
  end
  object P11887: TPanel
  end
  object P11888: TPanel
  end
  object P11889: TPanel
  end
  object P11890: TPanel
  end
  object P11891: TPanel
  end
  object P11892: TPanel
  end
  object P11893: TPanel
  end
  object P11894: TPanel
  end
  object P11895: TPanel
  end
  object P11896: TPanel
  end
  object P11897: TPanel
  end
  object P11898: TPanel
  end
  object P11899: TPanel
  end
  object P11900: TPanel
  end
  object P11901: TPanel
  end
  object P11902: TPanel
  end
  object P11903: TPanel
  end
  object P11904: TPanel
  end
  object P11905: TPanel
  end
  object P11906: TPanel
  end
  object P11907: TPanel
  end
  object P11908: TPanel
  end
  object P11909: TPanel
  end
  object P11910: TPanel
  end
  object P11911: TPanel
  end
  object P11912: TPanel
  end
  object P11913: TPanel
  end
  object P11914: TPanel
  end
  object P11915: TPanel
  end
  object P11916: TPanel
  end
  object P11917: TPanel
  end
  object P11918: TPanel
  end
  object P11919: TPanel
  end
  object P11920: TPanel
  end
  object P11921: TPanel
  end
  object P11922: TPanel
  end
  object P11923: TPanel
  end
  object P11924: TPanel
  end
  object P11925: TPanel
  end
  object P11926: TPanel
  end
  object P11927: TPanel
  end
  object P11928: TPanel
  end
  object P11929: TPanel
  end
  object P11930: TPanel
  end
  object P11931: TPanel
  end
  object P11932: TPanel
  end
  object P11933: TPanel
  end
  object P11934: TPanel
  end
  object P11935: TPanel
  end
  object P11936: TPanel
  end
  object P11937: TPanel
  end
  object P11938: TPanel
  end
  object P11939: TPanel
  end
  object P11940: TPanel
  end
  object P11941: TPanel
  end
  object P11942: TPanel
  end
  object P11943: TPanel
  end
  object P11944: TPanel
  end
  object P11945: TPanel
  end
  object P11946: TPanel
  end
  object P11947: TPanel
  end
  object P11948: TPanel
  end
  object P11949: TPanel
  end
  object P11950: TPanel
  end
  object P11951: TPanel
  end
  object P11952: TPanel
  end
  object P11953: TPanel
  end
  object P11954: TPanel
  end
  object P11955: TPanel
  end
  object P11956: TPanel
  end
  object P11957: TPanel
  end
  object P11958: TPanel
  end
  object P11959: TPanel
  end
  object P11960: TPanel
  end
  object P11961: TPanel
  end
  object P11962: TPanel
  end
  object P11963: TPanel
  end
  object P11964: TPanel
  end
  object P11965: TPanel
  end
  object P11966: TPanel
  end
  object P11967: TPanel
  end
  object P11968: TPanel
  end
  object P11969: TPanel
  end
  object P11970: TPanel
  end
  object P11971: TPanel
  end
  object P11972: TPanel
  end
  object P11973: TPanel
  end
  object P11974: TPanel
  end
  object P11975: TPanel
  end
  object P11976: TPanel
  end
  object P11977: TPanel
  end
  object P11978: TPanel
  end
  object P11979: TPanel
  end
  object P11980: TPanel
  end
  object P11981: TPanel
  end
  object P11982: TPanel
  end
  object P11983: TPanel
  end
  object P11984: TPanel
  end
  object P11985: TPanel
  end
  object P11986: TPanel
  end
  object P11987: TPanel
  end
  object P11988: TPanel
  end
  object P11989: TPanel
  end
  object P11990: TPanel
  end
  object P11991: TPanel
  end
  object P11992: TPanel
  end
  object P11993: TPanel
  end
  object P11994: TPanel
  end
  object P11995: TPanel
  end
  object P11996: TPanel
  end
  object P11997: TPanel
  end
  object P11998: TPanel
  end
  object P11999: TPanel
  end
  object P12000: TPanel
  end
  object P12001: TPanel
  end
  object P12002: TPanel
  end
  object P12003: TPanel
  end
  object P12004: TPanel
  end
  object P12005: TPanel
  end
  object P12006: TPanel
  end
  object P12007: TPanel
  end
  object P12008: TPanel
  end
  object P12009: TPanel
  end
  object P12010: TPanel
  end
  object P12011: TPanel
  end
  object P12012: TPanel
  end
  object P12013: TPanel
  end
  object P12014: TPanel
  end
  object P12015: TPanel
  end
  object P12016: TPanel
  end
  object P12017: TPanel
  end
  object P12018: TPanel
  end
  object P12019: TPanel
  end
  object P12020: TPanel
  end
  object P12021: TPanel
  end
  object P12022: TPanel
  end
  object P12023: TPanel
  end
  object P12024: TPanel
  end
  object P12025: TPanel
  end
  object P12026: TPanel
  end
  object P12027: TPanel
  end
  object P12028: TPanel
  end
  object P12029: TPanel
  end
  object P12030: TPanel
  end
  object P12031: TPanel
  end
  object P12032: TPanel
  end
  object P12033: TPanel
  end
  object P12034: TPanel
  end
  object P12035: TPanel
  end
  object P12036: TPanel
  end
  object P12037: TPanel
  end
  object P12038: TPanel
  end
  object P12039: TPanel
  end
  object P12040: TPanel
  end
  object P12041: TPanel
  end
  object P12042: TPanel
  end
  object P12043: TPanel
  end
  object P12044: TPanel
  end
  object P12045: TPanel
  end
  object P12046: TPanel
  end
  object P12047: TPanel
  end
  object P12048: TPanel
  end
  object P12049: TPanel
  end
  object P12050: TPanel
  end
  object P12051: TPanel
  end
  object P12052: TPanel
  end
  object P12053: TPanel
  end
  object P12054: TPanel
  end
  object P12055: TPanel
  end
  object P12056: TPanel
  end
  object P12057: TPanel
  end
  object P12058: TPanel
  end
  object P12059: TPanel
  end
  object P12060: TPanel
  end
  object P12061: TPanel
  end
  object P12062: TPanel
  end
  object P12063: TPanel
  end
  object P12064: TPanel
  end
  object P12065: TPanel
  end
  object P12066: TPanel
  end
  object P12067: TPanel
  end
  object P12068: TPanel
  end
  object P12069: TPanel
  end
  object P12070: TPanel
  end
  object P12071: TPanel
  end
  object P12072: TPanel
  end
  object P12073: TPanel
  end
  object P12074: TPanel
  end
  object P12075: TPanel
  end
  object P12076: TPanel
  end
  object P12077: TPanel
  end
  object P12078: TPanel
  end
  object P12079: TPanel
  end
  object P12080: TPanel
  end
  object P12081: TPanel
  end
  object P12082: TPanel
  end
  object P12083: TPanel
  end
  object P12084: TPanel
  end
  object P12085: TPanel
  end
  object P12086: TPanel
  end
  object P12087: TPanel
  end
  object P12088: TPanel
  end
  object P12089: TPanel
  end
  object P12090: TPanel
  end
  object P12091: TPanel
  end
  object P12092: TPanel
  end
  object P12093: TPanel
  end
  object P12094: TPanel
  end
  object P12095: TPanel
  end
  object P12096: TPanel
  end
  object P12097: TPanel
  end
  object P12098: TPanel
  end
  object P12099: TPanel
  end
  object P12100: TPanel
  end
  object P12101: TPanel
  end
  object P12102: TPanel
  end
  object P12103: TPanel
  end
  object P12104: TPanel
  end
  object P12105: TPanel
  end
  object P12106: TPanel
  end
  object P12107: TPanel
  end
  object P12108: TPanel
  end
  object P12109: TPanel
  end
  object P12110: TPanel
  end
  object P12111: TPanel
  end
  object P12112: TPanel
  end
  object P12113: TPanel
  end
  object P12114: TPanel
  end
  object P12115: TPanel
  end
  object P12116: TPanel
  end
  object P12117: TPanel
  end
  object P12118: TPanel
  end
  object P12119: TPanel
  end
  object P12120: TPanel
  end
  object P12121: TPanel
  end
  object P12122: TPanel
  end
  object P12123: TPanel
  end
  object P12124: TPanel
  end
  object P12125: TPanel
  end
  object P12126: TPanel
  end
  object P12127: TPanel
  end
  object P12128: TPanel
  end
  object P12129: TPanel
  end
  object P12130: TPanel
  end
  object P12131: TPanel
  end
  object P12132: TPanel
  end
  object P12133: TPanel
  end
  object P12134: TPanel
  end
  object P12135: TPanel
  end
  object P12136: TPanel
  end
  object P12137: TPanel
  end
  object P12138: TPanel
  end
  object P12139: TPanel
  end
  object P12140: TPanel
  end
  object P12141: TPanel
  end
  object P12142: TPanel
  end
  object P12143: TPanel
  end
  object P12144: TPanel
  end
  object P12145: TPanel
  end
  object P12146: TPanel
  end
  object P12147: TPanel
  end
  object P12148: TPanel
  end
  object P12149: TPanel
  end
  object P12150: TPanel
  end
  object P12151: TPanel
  end
  object P12152: TPanel
  end
  object P12153: TPanel
  end
  object P12154: TPanel
  end
  object P12155: TPanel
  end
  object P12156: TPanel
  end
  object P12157: TPanel
  end
  object P12158: TPanel
  end
  object P12159: TPanel
  end
  object P12160: TPanel
  end
  object P12161: TPanel
  end
  object P12162: TPanel
  end
  object P12163: TPanel
  end
  object P12164: TPanel
  end
  object P12165: TPanel
  end
  object P12166: TPanel
  end
  object P12167: TPanel
  end
  object P12168: TPanel
  end
  object P12169: TPanel
  end
  object P12170: TPanel
  end
  object P12171: TPanel
  end
  object P12172: TPanel
  end
  object P12173: TPanel
  end
  object P12174: TPanel
  end
  object P12175: TPanel
  end
  object P12176: TPanel
  end
  object P12177: TPanel
  end
  object P12178: TPanel
  end
  object P12179: TPanel
  end
  object P12180: TPanel
  end
  object P12181: TPanel
  end
  object P12182: TPanel
  end
  object P12183: TPanel
  end
  object P12184: TPanel
  end
  object P12185: TPanel
  end
  object P12186: TPanel
  end
  object P12187: TPanel
  end
  object P12188: TPanel
  end
  object P12189: TPanel
  end
  object P12190: TPanel
  end
  object P12191: TPanel
  end
  object P12192: TPanel
  end
  object P12193: TPanel
  end
  object P12194: TPanel
  end
  object P12195: TPanel
  end
  object P12196: TPanel
  end
  object P12197: TPanel
  end
  object P12198: TPanel
  end
  object P12199: TPanel
  end
  object P12200: TPanel
  end
  object P12201: TPanel
  end
  object P12202: TPanel
  end
  object P12203: TPanel
  end
  object P12204: TPanel
  end
  object P12205: TPanel
  end
  object P12206: TPanel
  end
  object P12207: TPanel
  end
  object P12208: TPanel
  end
  object P12209: TPanel
  end
  object P12210: TPanel
  end
  object P12211: TPanel
  end
  object P12212: TPanel
  end
  object P12213: TPanel
  end
  object P12214: TPanel
  end
  object P12215: TPanel
  end
  object P12216: TPanel
  end
  object P12217: TPanel
  end
  object P12218: TPanel
  end
  object P12219: TPanel
  end
  object P12220: TPanel
  end
  object P12221: TPanel
  end
  object P12222: TPanel
  end
  object P12223: TPanel
  end
  object P12224: TPanel
  end
  object P12225: TPanel
  end
  object P12226: TPanel
  end
  object P12227: TPanel
  end
  object P12228: TPanel
  end
  object P12229: TPanel
  end
  object P12230: TPanel
  end
  object P12231: TPanel
  end
  object P12232: TPanel
  end
  object P12233: TPanel
  end
  object P12234: TPanel
  end
  object P12235: TPanel
  end
  object P12236: TPanel
  end
  object P12237: TPanel
  end
  object P12238: TPanel
  end
  object P12239: TPanel
  end
  object P12240: TPanel
  end
  object P12241: TPanel
  end
  object P12242: TPanel
  end
  object P12243: TPanel
  end
  object P12244: TPanel
  end
  object P12245: TPanel
  end
  object P12246: TPanel
  end
  object P12247: TPanel
  end
  object P12248: TPanel
  end
  object P12249: TPanel
  end
  object P12250: TPanel
  end
  object P12251: TPanel
  end
  object P12252: TPanel
  end
  object P12253: TPanel
  end
  object P12254: TPanel
  end
  object P12255: TPanel
  end
  object P12256: TPanel
  end
  object P12257: TPanel
  end
  object P12258: TPanel
  end
  object P12259: TPanel
  end
  object P12260: TPanel
  end
  object P12261: TPanel
  end
  object P12262: TPanel
  end
  object P12263: TPanel
  end
  object P12264: TPanel
  end
  object P12265: TPanel
  end
  object P12266: TPanel
  end
  object P12267: TPanel
  end
  object P12268: TPanel
  end
  object P12269: TPanel
  end
  object P12270: TPanel
  end
  object P12271: TPanel
  end
  object P12272: TPanel
  end
  object P12273: TPanel
  end
  object P12274: TPanel
  end
  object P12275: TPanel
  end
  object P12276: TPanel
  end
  object P12277: TPanel
  end
  object P12278: TPanel
  end
  object P12279: TPanel
  end
  object P12280: TPanel
  end
  object P12281: TPanel
  end
  object P12282: TPanel
  end
  object P12283: TPanel
  end
  object P12284: TPanel
  end
  object P12285: TPanel
  end
  object P12286: TPanel
  end
  object P12287: TPanel
  end
  object P12288: TPanel
  end
  object P12289: TPanel
  end
  object P12290: TPanel
  end
  object P12291: TPanel
  end
  object P12292: TPanel
  end
  object P12293: TPanel
  end
  object P12294: TPanel
  end
  object P12295: TPanel
  end
  object P12296: TPanel
  end
  object P12297: TPanel
  end
  object P12298: TPanel
  end
  object P12299: TPanel
  end
  object P12300: TPanel
  end
  object P12301: TPanel
  end
  object P12302: TPanel
  end
  object P12303: TPanel
  end
  object P12304: TPanel
  end
  object P12305: TPanel
  end
  object P12306: TPanel
  end
  object P12307: TPanel
  end
  object P12308: TPanel
  end
  object P12309: TPanel
  end
  object P12310: TPanel
  end
  object P12311: TPanel
  end
  object P12312: TPanel
  end
  object P12313: TPanel
  end
  object P12314: TPanel
  end
  object P12315: TPanel
  end
  object P12316: TPanel
  end
  object P12317: TPanel
  end
  object P12318: TPanel
  end
  object P12319: TPanel
  end
  object P12320: TPanel
  end
  object P12321: TPanel
  end
  object P12322: TPanel
  end
  object P12323: TPanel
  end
  object P12324: TPanel
  end
  object P12325: TPanel
  end
  object P12326: TPanel
  end
  object P12327: TPanel
  end
  object P12328: TPanel
  end
  object P12329: TPanel
  end
  object P12330: TPanel
  end
  object P12331: TPanel
  end
  object P12332: TPanel
  end
  object P12333: TPanel
  end
  object P12334: TPanel
  end
  object P12335: TPanel
  end
  object P12336: TPanel
  end
  object P12337: TPanel
  end
  object P12338: TPanel
  end
  object P12339: TPanel
  end
  object P12340: TPanel
  end
  object P12341: TPanel
  end
  object P12342: TPanel
  end
  object P12343: TPanel
  end
  object P12344: TPanel
  end
  object P12345: TPanel
  end
  object P12346: TPanel
  end
  object P12347: TPanel
  end
  object P12348: TPanel
  end
  object P12349: TPanel
  end
  object P12350: TPanel
  end
  object P12351: TPanel
  end
  object P12352: TPanel
  end
  object P12353: TPanel
  end
  object P12354: TPanel
  end
  object P12355: TPanel
  end
  object P12356: TPanel
  end
  object P12357: TPanel
  end
  object P12358: TPanel
  end
  object P12359: TPanel
  end
  object P12360: TPanel
  end
  object P12361: TPanel
  end
  object P12362: TPanel
  end
  object P12363: TPanel
  end
  object P12364: TPanel
  end
  object P12365: TPanel
  end
  object P12366: TPanel
  end
  object P12367: TPanel
  end
  object P12368: TPanel
  end
  object P12369: TPanel
  end
  object P12370: TPanel
  end
  object P12371: TPanel
  end
  object P12372: TPanel
  end
  object P12373: TPanel
  end
  object P12374: TPanel
  end
  object P12375: TPanel
  end
  object P12376: TPanel
  end
  object P12377: TPanel
  end
  object P12378: TPanel
  end
  object P12379: TPanel
  end
  object P12380: TPanel
  end
  object P12381: TPanel
  end
  object P12382: TPanel
  end
  object P12383: TPanel
  end
  object P12384: TPanel
  end
  object P12385: TPanel
  end
  object P12386: TPanel
  end
  object P12387: TPanel
  end
  object P12388: TPanel
  end
  object P12389: TPanel
  end
  object P12390: TPanel
  end
  object P12391: TPanel
  end
  object P12392: TPanel
  end
  object P12393: TPanel
  end
  object P12394: TPanel
  end
  object P12395: TPanel
  end
  object P12396: TPanel
  end
  object P12397: TPanel
  end
  object P12398: TPanel
  end
  object P12399: TPanel
  end
  object P12400: TPanel
  end
  object P12401: TPanel
  end
  object P12402: TPanel
  end
  object P12403: TPanel
  end
  object P12404: TPanel
  end
  object P12405: TPanel
  end
  object P12406: TPanel
  end
  object P12407: TPanel
  end
  object P12408: TPanel
  end
  object P12409: TPanel
  end
  object P12410: TPanel
  end
  object P12411: TPanel
  end
  object P12412: TPanel
  end
  object P12413: TPanel
  end
  object P12414: TPanel
  end
  object P12415: TPanel
  end
  object P12416: TPanel
  end
  object P12417: TPanel
  end
  object P12418: TPanel
  end
  object P12419: TPanel
  end
  object P12420: TPanel
  end
  object P12421: TPanel
  end
  object P12422: TPanel
  end
  object P12423: TPanel
  end
  object P12424: TPanel
  end
  object P12425: TPanel
  end
  object P12426: TPanel
  end
  object P12427: TPanel
  end
  object P12428: TPanel
  end
  object P12429: TPanel
  end
  object P12430: TPanel
  end
  object P12431: TPanel
  end
  object P12432: TPanel
  end
  object P12433: TPanel
  end
  object P12434: TPanel
  end
  object P12435: TPanel
  end
  object P12436: TPanel
  end
  object P12437: TPanel
  end
  object P12438: TPanel
  end
  object P12439: TPanel
  end
  object P12440: TPanel
  end
  object P12441: TPanel
  end
  object P12442: TPanel
  end
  object P12443: TPanel
  end
  object P12444: TPanel
  end
  object P12445: TPanel
  end
  object P12446: TPanel
  end
  object P12447: TPanel
  end
  object P12448: TPanel
  end
  object P12449: TPanel
  end
  object P12450: TPanel
  end
  object P12451: TPanel
  end
  object P12452: TPanel
  end
  object P12453: TPanel
  end
  object P12454: TPanel
  end
  object P12455: TPanel
  end
  object P12456: TPanel
  end
  object P12457: TPanel
  end
  object P12458: TPanel
  end
  object P12459: TPanel
  end
  object P12460: TPanel
  end
  object P12461: TPanel
  end
  object P12462: TPanel
  end
  object P12463: TPanel
  end
  object P12464: TPanel
  end
  object P12465: TPanel
  end
  object P12466: TPanel
  end
  object P12467: TPanel
  end
  object P12468: TPanel
  end
  object P12469: TPanel
  end
  object P12470: TPanel
  end
  object P12471: TPanel
  end
  object P12472: TPanel
  end
  object P12473: TPanel
  end
  object P12474: TPanel
  end
  object P12475: TPanel
  end
  object P12476: TPanel
  end
  object P12477: TPanel
  end
  object P12478: TPanel
  end
  object P12479: TPanel
  end
  object P12480: TPanel
  end
  object P12481: TPanel
  end
  object P12482: TPanel
  end
  object P12483: TPanel
  end
  object P12484: TPanel
  end
  object P12485: TPanel
  end
  object P12486: TPanel
  end
  object P12487: TPanel
  end
  object P12488: TPanel
  end
  object P12489: TPanel
  end
  object P12490: TPanel
  end
  object P12491: TPanel
  end
  object P12492: TPanel
  end
  object P12493: TPanel
  end
  object P12494: TPanel
  end
  object P12495: TPanel
  end
  object P12496: TPanel
  end
  object P12497: TPanel
  end
  object P12498: TPanel
  end
  object P12499: TPanel
  end
  object P12500: TPanel
  end
  object P12501: TPanel
  end
  object P12502: TPanel
  end
  object P12503: TPanel
  end
  object P12504: TPanel
  end
  object P12505: TPanel
  end
  object P12506: TPanel
  end
  object P12507: TPanel
  end
  object P12508: TPanel
  end
  object P12509: TPanel
  end
  object P12510: TPanel
  end
  object P12511: TPanel
  end
  object P12512: TPanel
  end
  object P12513: TPanel
  end
  object P12514: TPanel
  end
  object P12515: TPanel
  end
  object P12516: TPanel
  end
  object P12517: TPanel
  end
  object P12518: TPanel
  end
  object P12519: TPanel
  end
  object P12520: TPanel
  end
  object P12521: TPanel
  end
  object P12522: TPanel
  end
  object P12523: TPanel
  end
  object P12524: TPanel
  end
  object P12525: TPanel
  end
  object P12526: TPanel
  end
  object P12527: TPanel
  end
  object P12528: TPanel
  end
  object P12529: TPanel
  end
  object P12530: TPanel
  end
  object P12531: TPanel
  end
  object P12532: TPanel
  end
  object P12533: TPanel
  end
  object P12534: TPanel
  end
  object P12535: TPanel
  end
  object P12536: TPanel
  end
  object P12537: TPanel
  end
  object P12538: TPanel
  end
  object P12539: TPanel
  end
  object P12540: TPanel
  end
  object P12541: TPanel
  end
  object P12542: TPanel
  end
  object P12543: TPanel
  end
  object P12544: TPanel
  end
  object P12545: TPanel
  end
  object P12546: TPanel
  end
  object P12547: TPanel
  end
  object P12548: TPanel
  end
  object P12549: TPanel
  end
  object P12550: TPanel
  end
  object P12551: TPanel
  end
  object P12552: TPanel
  end
  object P12553: TPanel
  end
  object P12554: TPanel
  end
  object P12555: TPanel
  end
  object P12556: TPanel
  end
  object P12557: TPanel
  end
  object P12558: TPanel
  end
  object P12559: TPanel
  end
  object P12560: TPanel
  end
  object P12561: TPanel
  end
  object P12562: TPanel
  end
  object P12563: TPanel
  end
  object P12564: TPanel
  end
  object P12565: TPanel
  end
  object P12566: TPanel
  end
  object P12567: TPanel
  end
  object P12568: TPanel
  end
  object P12569: TPanel
  end
  object P12570: TPanel
  end
  object P12571: TPanel
  end
  object P12572: TPanel
  end
  object P12573: TPanel
  end
  object P12574: TPanel
  end
  object P12575: TPanel
  end
  object P12576: TPanel
  end
  object P12577: TPanel
  end
  object P12578: TPanel
  end
  object P12579: TPanel
  end
  object P12580: TPanel
  end
  object P12581: TPanel
  end
  object P12582: TPanel
  end
  object P12583: TPanel
  end
  object P12584: TPanel
  end
  object P12585: TPanel
  end
  object P12586: TPanel
  end
  object P12587: TPanel
  end
  object P12588: TPanel
  end
  object P12589: TPanel
  end
  object P12590: TPanel
  end
  object P12591: TPanel
  end
  object P12592: TPanel
  end
  object P12593: TPanel
  end
  object P12594: TPanel
  end
  object P12595: TPanel
  end
  object P12596: TPanel
  end
  object P12597: TPanel
  end
  object P12598: TPanel
  end
  object P12599: TPanel
  end
  object P12600: TPanel
  end
  object P12601: TPanel
  end
  object P12602: TPanel
  end
  object P12603: TPanel
  end
  object P12604: TPanel
  end
  object P12605: TPanel
  end
  object P12606: TPanel
  end
  object P12607: TPanel
  end
  object P12608: TPanel
  end
  object P12609: TPanel
  end
  object P12610: TPanel
  end
  object P12611: TPanel
  end
  object P12612: TPanel
  end
  object P12613: TPanel
  end
  object P12614: TPanel
  end
  object P12615: TPanel
  end
  object P12616: TPanel
  end
  object P12617: TPanel
  end
  object P12618: TPanel
  end
  object P12619: TPanel
  end
  object P12620: TPanel
  end
  object P12621: TPanel
  end
  object P12622: TPanel
  end
  object P12623: TPanel
  end
  object P12624: TPanel
  end
  object P12625: TPanel
  end
  object P12626: TPanel
  end
  object P12627: TPanel
  end
  object P12628: TPanel
  end
  object P12629: TPanel
  end
  object P12630: TPanel
  end
  object P12631: TPanel
  end
  object P12632: TPanel
  end
  object P12633: TPanel
  end
  object P12634: TPanel
  end
  object P12635: TPanel
  end
  object P12636: TPanel
  end
  object P12637: TPanel
  end
  object P12638: TPanel
  end
  object P12639: TPanel
  end
  object P12640: TPanel
  end
  object P12641: TPanel
  end
  object P12642: TPanel
  end
  object P12643: TPanel
  end
  object P12644: TPanel
  end
  object P12645: TPanel
  end
  object P12646: TPanel
  end
  object P12647: TPanel
  end
  object P12648: TPanel
  end
  object P12649: TPanel
  end
  object P12650: TPanel
  end
  object P12651: TPanel
  end
  object P12652: TPanel
  end
  object P12653: TPanel
  end
  object P12654: TPanel
  end
  object P12655: TPanel
  end
  object P12656: TPanel
  end
  object P12657: TPanel
  end
  object P12658: TPanel
  end
  object P12659: TPanel
  end
  object P12660: TPanel
  end
  object P12661: TPanel
  end
  object P12662: TPanel
  end
  object P12663: TPanel
  end
  object P12664: TPanel
  end
  object P12665: TPanel
  end
  object P12666: TPanel
  end
  object P12667: TPanel
  end
  object P12668: TPanel
  end
  object P12669: TPanel
  end
  object P12670: TPanel
  end
  object P12671: TPanel
  end
  object P12672: TPanel
  end
  object P12673: TPanel
  end
  object P12674: TPanel
  end
  object P12675: TPanel
  end
  object P12676: TPanel
  end
  object P12677: TPanel
  end
  object P12678: TPanel
  end
  object P12679: TPanel
  end
  object P12680: TPanel
  end
  object P12681: TPanel
  end
  object P12682: TPanel
  end
  object P12683: TPanel
  end
  object P12684: TPanel
  end
  object P12685: TPanel
  end
  object P12686: TPanel
  end
  object P12687: TPanel
  end
  object P12688: TPanel
  end
  object P12689: TPanel
  end
  object P12690: TPanel
  end
  object P12691: TPanel
  end
  object P12692: TPanel
  end
  object P12693: TPanel
  end
  object P12694: TPanel
  end
  object P12695: TPanel
  end
  object P12696: TPanel
  end
  object P12697: TPanel
  end
  object P12698: TPanel
  end
  object P12699: TPanel
  end
  object P12700: TPanel
  end
  object P12701: TPanel
  end
  object P12702: TPanel
  end
  object P12703: TPanel
  end
  object P12704: TPanel
  end
  object P12705: TPanel
  end
  object P12706: TPanel
  end
  object P12707: TPanel
  end
  object P12708: TPanel
  end
  object P12709: TPanel
  end
  object P12710: TPanel
  end
  object P12711: TPanel
  end
  object P12712: TPanel
  end
  object P12713: TPanel
  end
  object P12714: TPanel
  end
  object P12715: TPanel
  end
  object P12716: TPanel
  end
  object P12717: TPanel
  end
  object P12718: TPanel
  end
  object P12719: TPanel
  end
  object P12720: TPanel
  end
  object P12721: TPanel
  end
  object P12722: TPanel
  end
  object P12723: TPanel
  end
  object P12724: TPanel
  end
  object P12725: TPanel
  end
  object P12726: TPanel
  end
  object P12727: TPanel
  end
  object P12728: TPanel
  end
  object P12729: TPanel
  end
  object P12730: TPanel
  end
  object P12731: TPanel
  end
  object P12732: TPanel
  end
  object P12733: TPanel
  end
  object P12734: TPanel
  end
  object P12735: TPanel
  end
  object P12736: TPanel
  end
  object P12737: TPanel
  end
  object P12738: TPanel
  end
  object P12739: TPanel
  end
  object P12740: TPanel
  end
  object P12741: TPanel
  end
  object P12742: TPanel
  end
  object P12743: TPanel
  end
  object P12744: TPanel
  end
  object P12745: TPanel
  end
  object P12746: TPanel
  end
  object P12747: TPanel
  end
  object P12748: TPanel
  end
  object P12749: TPanel
  end
  object P12750: TPanel
  end
  object P12751: TPanel
  end
  object P12752: TPanel
  end
  object P12753: TPanel
  end
  object P12754: TPanel
  end
  object P12755: TPanel
  end
  object P12756: TPanel
  end
  object P12757: TPanel
  end
  object P12758: TPanel
  end
  object P12759: TPanel
  end
  object P12760: TPanel
  end
  object P12761: TPanel
  end
  object P12762: TPanel
  end
  object P12763: TPanel
  end
  object P12764: TPanel
  end
  object P12765: TPanel
  end
  object P12766: TPanel
  end
  object P12767: TPanel
  end
  object P12768: TPanel
  end
  object P12769: TPanel
  end
  object P12770: TPanel
  end
  object P12771: TPanel
  end
  object P12772: TPanel
  end
  object P12773: TPanel
  end
  object P12774: TPanel
  end
  object P12775: TPanel
  end
  object P12776: TPanel
  end
  object P12777: TPanel
  end
  object P12778: TPanel
  end
  object P12779: TPanel
  end
  object P12780: TPanel
  end
  object P12781: TPanel
  end
  object P12782: TPanel
  end
  object P12783: TPanel
  end
  object P12784: TPanel
  end
  object P12785: TPanel
  end
  object P12786: TPanel
  end
  object P12787: TPanel
  end
  object P12788: TPanel
  end
  object P12789: TPanel
  end
  object P12790: TPanel
  end
  object P12791: TPanel
  end
  object P12792: TPanel
  end
  object P12793: TPanel
  end
  object P12794: TPanel
  end
  object P12795: TPanel
  end
  object P12796: TPanel
  end
  object P12797: TPanel
  end
  object P12798: TPanel
  end
  object P12799: TPanel
  end
  object P12800: TPanel
  end
  object P12801: TPanel
  end
  object P12802: TPanel
  end
  object P12803: TPanel
  end
  object P12804: TPanel
  end
  object P12805: TPanel
  end
  object P12806: TPanel
  end
  object P12807: TPanel
  end
  object P12808: TPanel
  end
  object P12809: TPanel
  end
  object P12810: TPanel
  end
  object P12811: TPanel
  end
  object P12812: TPanel
  end
  object P12813: TPanel
  end
  object P12814: TPanel
  end
  object P12815: TPanel
  end
  object P12816: TPanel
  end
  object P12817: TPanel
  end
  object P12818: TPanel
  end
  object P12819: TPanel
  end
  object P12820: TPanel
  end
  object P12821: TPanel
  end
  object P12822: TPanel
  end
  object P12823: TPanel
  end
  object P12824: TPanel
  end
  object P12825: TPanel
  end
  object P12826: TPanel
  end
  object P12827: TPanel
  end
  object P12828: TPanel
  end
  object P12829: TPanel
  end
  object P12830: TPanel
  end
  object P12831: TPanel
  end
  object P12832: TPanel
  end
  object P12833: TPanel
  end
  object P12834: TPanel
  end
  object P12835: TPanel
  end
  object P12836: TPanel
  end
  object P12837: TPanel
  end
  object P12838: TPanel
  end
  object P12839: TPanel
  end
  object P12840: TPanel
  end
  object P12841: TPanel
  end
  object P12842: TPanel
  end
  object P12843: TPanel
  end
  object P12844: TPanel
  end
  object P12845: TPanel
  end
  object P12846: TPanel
  end
  object P12847: TPanel
  end
  object P12848: TPanel
  end
  object P12849: TPanel
  end
  object P12850: TPanel
  end
  object P12851: TPanel
  end
  object P12852: TPanel
  end
  object P12853: TPanel
  end
  object P12854: TPanel
  end
  object P12855: TPanel
  end
  object P12856: TPanel
  end
  object P12857: TPanel
  end
  object P12858: TPanel
  end
  object P12859: TPanel
  end
  object P12860: TPanel
  end
  object P12861: TPanel
  end
  object P12862: TPanel
  end
  object P12863: TPanel
  end
  object P12864: TPanel
  end
  object P12865: TPanel
  end
  object P12866: TPanel
  end
  object P12867: TPanel
  end
  object P12868: TPanel
  end
  object P12869: TPanel
  end
  object P12870: TPanel
  end
  object P12871: TPanel
  end
  object P12872: TPanel
  end
  object P12873: TPanel
  end
  object P12874: TPanel
  end
  object P12875: TPanel
  end
  object P12876: TPanel
  end
  object P12877: TPanel
  end
  object P12878: TPanel
  end
  object P12879: TPanel
  end
  object P12880: TPanel
  end
  object P12881: TPanel
  end
  object P12882: TPanel
  end
  object P12883: TPanel
  end
  object P12884: TPanel
  end
  object P12885: TPanel
  end
  object P12886: TPanel
  end
  object P12887: TPanel
  end
  object P12888: TPanel
  end
  object P12889: TPanel
  end
  object P12890: TPanel
  end
  object P12891: TPanel
  end
  object P12892: TPanel
  end
  object P12893: TPanel
  end
  object P12894: TPanel
  end
  object P12895: TPanel
  end
  object P12896: TPanel
  end
  object P12897: TPanel
  end
  object P12898: TPanel
  end
  object P12899: TPanel
  end
  object P12900: TPanel
  end
  object P12901: TPanel
  end
  object P12902: TPanel
  end
  object P12903: TPanel
  end
  object P12904: TPanel
  end
  object P12905: TPanel
  end
  object P12906: TPanel
  end
  object P12907: TPanel
  end
  object P12908: TPanel
  end
  object P12909: TPanel
  end
  object P12910: TPanel
  end
  object P12911: TPanel
  end
  object P12912: TPanel
  end
  object P12913: TPanel
  end
  object P12914: TPanel
  end
  object P12915: TPanel
  end
  object P12916: TPanel
  end
  object P12917: TPanel
  end
  object P12918: TPanel
  end
  object P12919: TPanel
  end
  object P12920: TPanel
  end
  object P12921: TPanel
  end
  object P12922: TPanel
  end
  object P12923: TPanel
  end
  object P12924: TPanel
  end
  object P12925: TPanel
  end
  object P12926: TPanel
  end
  object P12927: TPanel
  end
  object P12928: TPanel
  end
  object P12929: TPanel
  end
  object P12930: TPanel
  end
  object P12931: TPanel
  end
  object P12932: TPanel
  end
  object P12933: TPanel
  end
  object P12934: TPanel
  end
  object P12935: TPanel
  end
  object P12936: TPanel
  end
  object P12937: TPanel
  end
  object P12938: TPanel
  end
  object P12939: TPanel
  end
  object P12940: TPanel
  end
  object P12941: TPanel
  end
  object P12942: TPanel
  end
  object P12943: TPanel
  end
  object P12944: TPanel
  end
  object P12945: TPanel
  end
  object P12946: TPanel
  end
  object P12947: TPanel
  end
  object P12948: TPanel
  end
  object P12949: TPanel
  end
  object P12950: TPanel
  end
  object P12951: TPanel
  end
  object P12952: TPanel
  end
  object P12953: TPanel
  end
  object P12954: TPanel
  end
  object P12955: TPanel
  end
  object P12956: TPanel
  end
  object P12957: TPanel
  end
  object P12958: TPanel
  end
  object P12959: TPanel
  end
  object P12960: TPanel
  end
  object P12961: TPanel
  end
  object P12962: TPanel
  end
  object P12963: TPanel
  end
  object P12964: TPanel
  end
  object P12965: TPanel
  end
  object P12966: TPanel
  end
  object P12967: TPanel
  end
  object P12968: TPanel
  end
  object P12969: TPanel
  end
  object P12970: TPanel
  end
  object P12971: TPanel
  end
  object P12972: TPanel
  end
  object P12973: TPanel
  end
  object P12974: TPanel
  end
  object P12975: TPanel
  end
  object P12976: TPanel
  end
  object P12977: TPanel
  end
  object P12978: TPanel
  end
  object P12979: TPanel
  end
  object P12980: TPanel
  end
  object P12981: TPanel
  end
  object P12982: TPanel
  end
  object P12983: TPanel
  end
  object P12984: TPanel
  end
  object P12985: TPanel
  end
  object P12986: TPanel
  end
  object P12987: TPanel
  end
  object P12988: TPanel
  end
  object P12989: TPanel
  end
  object P12990: TPanel
  end
  object P12991: TPanel
  end
  object P12992: TPanel
  end
  object P12993: TPanel
  end
  object P12994: TPanel
  end
  object P12995: TPanel
  end
  object P12996: TPanel
  end
  object P12997: TPanel
  end
  object P12998: TPanel
  end
  object P12999: TPanel
  end
  object P13000: TPanel
  end
  object P13001: TPanel
  end
  object P13002: TPanel
  end
  object P13003: TPanel
  end
  object P13004: TPanel
  end
  object P13005: TPanel
  end
  object P13006: TPanel
  end
  object P13007: TPanel
  end
  object P13008: TPanel
  end
  object P13009: TPanel
  end
  object P13010: TPanel
  end
  object P13011: TPanel
  end
  object P13012: TPanel
  end
  object P13013: TPanel
  end
  object P13014: TPanel
  end
  object P13015: TPanel
  end
  object P13016: TPanel
  end
  object P13017: TPanel
  end
  object P13018: TPanel
  end
  object P13019: TPanel
  end
  object P13020: TPanel
  end
  object P13021: TPanel
  end
  object P13022: TPanel
  end
  object P13023: TPanel
  end
  object P13024: TPanel
  end
  object P13025: TPanel
  end
  object P13026: TPanel
  end
  object P13027: TPanel
  end
  object P13028: TPanel
  end
  object P13029: TPanel
  end
  object P13030: TPanel
  end
  object P13031: TPanel
  end
  object P13032: TPanel
  end
  object P13033: TPanel
  end
  object P13034: TPanel
  end
  object P13035: TPanel
  end
  object P13036: TPanel
  end
  object P13037: TPanel
  end
  object P13038: TPanel
  end
  object P13039: TPanel
  end
  object P13040: TPanel
  end
  object P13041: TPanel
  end
  object P13042: TPanel
  end
  object P13043: TPanel
  end
  object P13044: TPanel
  end
  object P13045: TPanel
  end
  object P13046: TPanel
  end
  object P13047: TPanel
  end
  object P13048: TPanel
  end
  object P13049: TPanel
  end
  object P13050: TPanel
  end
  object P13051: TPanel
  end
  object P13052: TPanel
  end
  object P13053: TPanel
  end
  object P13054: TPanel
  end
  object P13055: TPanel
  end
  object P13056: TPanel
  end
  object P13057: TPanel
  end
  object P13058: TPanel
  end
  object P13059: TPanel
  end
  object P13060: TPanel
  end
  object P13061: TPanel
  end
  object P13062: TPanel
  end
  object P13063: TPanel
  end
  object P13064: TPanel
  end
  object P13065: TPanel
  end
  object P13066: TPanel
  end
  object P13067: TPanel
  end
  object P13068: TPanel
  end
  object P13069: TPanel
  end
  object P13070: TPanel
  end
  object P13071: TPanel
  end
  object P13072: TPanel
  end
  object P13073: TPanel
  end
  object P13074: TPanel
  end
  object P13075: TPanel
  end
  object P13076: TPanel
  end
  object P13077: TPanel
  end
  object P13078: TPanel
  end
  object P13079: TPanel
  end
  object P13080: TPanel
  end
  object P13081: TPanel
  end
  object P13082: TPanel
  end
  object P13083: TPanel
  end
  object P13084: TPanel
  end
  object P13085: TPanel
  end
  object P13086: TPanel
  end
  object P13087: TPanel
  end
  object P13088: TPanel
  end
  object P13089: TPanel
  end
  object P13090: TPanel
  end
  object P13091: TPanel
  end
  object P13092: TPanel
  end
  object P13093: TPanel
  end
  object P13094: TPanel
  end
  object P13095: TPanel
  end
  object P13096: TPanel
  end
  object P13097: TPanel
  end
  object P13098: TPanel
  end
  object P13099: TPanel
  end
  object P13100: TPanel
  end
  object P13101: TPanel
  end
  object P13102: TPanel
  end
  object P13103: TPanel
  end
  object P13104: TPanel
  end
  object P13105: TPanel
  end
  object P13106: TPanel
  end
  object P13107: TPanel
  end
  object P13108: TPanel
  end
  object P13109: TPanel
  end
  object P13110: TPanel
  end
  object P13111: TPanel
  end
  object P13112: TPanel
  end
  object P13113: TPanel
  end
  object P13114: TPanel
  end
  object P13115: TPanel
  end
  object P13116: TPanel
  end
  object P13117: TPanel
  end
  object P13118: TPanel
  end
  object P13119: TPanel
  end
  object P13120: TPanel
  end
  object P13121: TPanel
  end
  object P13122: TPanel
  end
  object P13123: TPanel
  end
  object P13124: TPanel
  end
  object P13125: TPanel
  end
  object P13126: TPanel
  end
  object P13127: TPanel
  end
  object P13128: TPanel
  end
  object P13129: TPanel
  end
  object P13130: TPanel
  end
  object P13131: TPanel
  end
  object P13132: TPanel
  end
  object P13133: TPanel
  end
  object P13134: TPanel
  end
  object P13135: TPanel
  end
  object P13136: TPanel
  end
  object P13137: TPanel
  end
  object P13138: TPanel
  end
  object P13139: TPanel
  end
  object P13140: TPanel
  end
  object P13141: TPanel
  end
  object P13142: TPanel
  end
  object P13143: TPanel
  end
  object P13144: TPanel
  end
  object P13145: TPanel
  end
  object P13146: TPanel
  end
  object P13147: TPanel
  end
  object P13148: TPanel
  end
  object P13149: TPanel
  end
  object P13150: TPanel
  end
  object P13151: TPanel
  end
  object P13152: TPanel
  end
  object P13153: TPanel
  end
  object P13154: TPanel
  end
  object P13155: TPanel
  end
  object P13156: TPanel
  end
  object P13157: TPanel
  end
  object P13158: TPanel
  end
  object P13159: TPanel
  end
  object P13160: TPanel
  end
  object P13161: TPanel
  end
  object P13162: TPanel
  end
  object P13163: TPanel
  end
  object P13164: TPanel
  end
  object P13165: TPanel
  end
  object P13166: TPanel
  end
  object P13167: TPanel
  end
  object P13168: TPanel
  end
  object P13169: TPanel
  end
  object P13170: TPanel
  end
  object P13171: TPanel
  end
  object P13172: TPanel
  end
  object P13173: TPanel
  end
  object P13174: TPanel
  end
  object P13175: TPanel
  end
  object P13176: TPanel
  end
  object P13177: TPanel
  end
  object P13178: TPanel
  end
  object P13179: TPanel
  end
  object P13180: TPanel
  end
  object P13181: TPanel
  end
  object P13182: TPanel
  end
  object P13183: TPanel
  end
  object P13184: TPanel
  end
  object P13185: TPanel
  end
  object P13186: TPanel
  end
  object P13187: TPanel
  end
  object P13188: TPanel
  end
  object P13189: TPanel
  end
  object P13190: TPanel
  end
  object P13191: TPanel
  end
  object P13192: TPanel
  end
  object P13193: TPanel
  end
  object P13194: TPanel
  end
  object P13195: TPanel
  end
  object P13196: TPanel
  end
  object P13197: TPanel
  end
  object P13198: TPanel
  end
  object P13199: TPanel
  end
  object P13200: TPanel
  end
  object P13201: TPanel
  end
  object P13202: TPanel
  end
  object P13203: TPanel
  end
  object P13204: TPanel
  end
  object P13205: TPanel
  end
  object P13206: TPanel
  end
  object P13207: TPanel
  end
  object P13208: TPanel
  end
  object P13209: TPanel
  end
  object P13210: TPanel
  end
  object P13211: TPanel
  end
  object P13212: TPanel
  end
  object P13213: TPanel
  end
  object P13214: TPanel
  end
  object P13215: TPanel
  end
  object P13216: TPanel
  end
  object P13217: TPanel
  end
  object P13218: TPanel
  end
  object P13219: TPanel
  end
  object P13220: TPanel
  end
  object P13221: TPanel
  end
  object P13222: TPanel
  end
  object P13223: TPanel
  end
  object P13224: TPanel
  end
  object P13225: TPanel
  end
  object P13226: TPanel
  end
  object P13227: TPanel
  end
  object P13228: TPanel
  end
  object P13229: TPanel
  end
  object P13230: TPanel
  end
  object P13231: TPanel
  end
  object P13232: TPanel
  end
  object P13233: TPanel
  end
  object P13234: TPanel
  end
  object P13235: TPanel
  end
  object P13236: TPanel
  end
  object P13237: TPanel
  end
  object P13238: TPanel
  end
  object P13239: TPanel
  end
  object P13240: TPanel
  end
  object P13241: TPanel
  end
  object P13242: TPanel
  end
  object P13243: TPanel
  end
  object P13244: TPanel
  end
  object P13245: TPanel
  end
  object P13246: TPanel
  end
  object P13247: TPanel
  end
  object P13248: TPanel
  end
  object P13249: TPanel
  end
  object P13250: TPanel
  end
  object P13251: TPanel
  end
  object P13252: TPanel
  end
  object P13253: TPanel
  end
  object P13254: TPanel
  end
  object P13255: TPanel
  end
  object P13256: TPanel
  end
  object P13257: TPanel
  end
  object P13258: TPanel
  end
  object P13259: TPanel
  end
  object P13260: TPanel
  end
  object P13261: TPanel
  end
  object P13262: TPanel
  end
  object P13263: TPanel
  end
  object P13264: TPanel
  end
  object P13265: TPanel
  end
  object P13266: TPanel
  end
  object P13267: TPanel
  end
  object P13268: TPanel
  end
  object P13269: TPanel
  end
  object P13270: TPanel
  end
  object P13271: TPanel
  end
  object P13272: TPanel
  end
  object P13273: TPanel
  end
  object P13274: TPanel
  end
  object P13275: TPanel
  end
  object P13276: TPanel
  end
  object P13277: TPanel
  end
  object P13278: TPanel
  end
  object P13279: TPanel
  end
  object P13280: TPanel
  end
  object P13281: TPanel
  end
  object P13282: TPanel
  end
  object P13283: TPanel
  end
  object P13284: TPanel
  end
  object P13285: TPanel
  end
  object P13286: TPanel
  end
  object P13287: TPanel
  end
  object P13288: TPanel
  end
  object P13289: TPanel
  end
  object P13290: TPanel
  end
  object P13291: TPanel
  end
  object P13292: TPanel
  end
  object P13293: TPanel
  end
  object P13294: TPanel
  end
  object P13295: TPanel
  end
  object P13296: TPanel
  end
  object P13297: TPanel
  end
  object P13298: TPanel
  end
  object P13299: TPanel
  end
  object P13300: TPanel
  end
  object P13301: TPanel
  end
  object P13302: TPanel
  end
  object P13303: TPanel
  end
  object P13304: TPanel
  end
  object P13305: TPanel
  end
  object P13306: TPanel
  end
  object P13307: TPanel
  end
  object P13308: TPanel
  end
  object P13309: TPanel
  end
  object P13310: TPanel
  end
  object P13311: TPanel
  end
  object P13312: TPanel
  end
  object P13313: TPanel
  end
  object P13314: TPanel
  end
  object P13315: TPanel
  end
  object P13316: TPanel
  end
  object P13317: TPanel
  end
  object P13318: TPanel
  end
  object P13319: TPanel
  end
  object P13320: TPanel
  end
  object P13321: TPanel
  end
  object P13322: TPanel
  end
  object P13323: TPanel
  end
  object P13324: TPanel
  end
  object P13325: TPanel
  end
  object P13326: TPanel
  end
  object P13327: TPanel
  end
  object P13328: TPanel
  end
  object P13329: TPanel
  end
  object P13330: TPanel
  end
  object P13331: TPanel
  end
  object P13332: TPanel
  end
  object P13333: TPanel
  end
  object P13334: TPanel
  end
  object P13335: TPanel
  end
  object P13336: TPanel
  end
  object P13337: TPanel
  end
  object P13338: TPanel
  end
  object P13339: TPanel
  end
  object P13340: TPanel
  end
  object P13341: TPanel
  end
  object P13342: TPanel
  end
  object P13343: TPanel
  end
  object P13344: TPanel
  end
  object P13345: TPanel
  end
  object P13346: TPanel
  end
  object P13347: TPanel
  end
  object P13348: TPanel
  end
  object P13349: TPanel
  end
  object P13350: TPanel
  end
  object P13351: TPanel
  end
  object P13352: TPanel
  end
  object P13353: TPanel
  end
  object P13354: TPanel
  end
  object P13355: TPanel
  end
  object P13356: TPanel
  end
  object P13357: TPanel
  end
  object P13358: TPanel
  end
  object P13359: TPanel
  end
  object P13360: TPanel
  end
  object P13361: TPanel
  end
  object P13362: TPanel
  end
  object P13363: TPanel
  end
  object P13364: TPanel
  end
  object P13365: TPanel
  end
  object P13366: TPanel
  end
  object P13367: TPanel
  end
  object P13368: TPanel
  end
  object P13369: TPanel
  end
  object P13370: TPanel
  end
  object P13371: TPanel
  end
  object P13372: TPanel
  end
  object P13373: TPanel
  end
  object P13374: TPanel
  end
  object P13375: TPanel
  end
  object P13376: TPanel
  end
  object P13377: TPanel
  end
  object P13378: TPanel
  end
  object P13379: TPanel
  end
  object P13380: TPanel
  end
  object P13381: TPanel
  end
  object P13382: TPanel
  end
  object P13383: TPanel
  end
  object P13384: TPanel
  end
  object P13385: TPanel
  end
  object P13386: TPanel
  end
  object P13387: TPanel
  end
  object P13388: TPanel
  end
  object P13389: TPanel
  end
  object P13390: TPanel
  end
  object P13391: TPanel
  end
  object P13392: TPanel
  end
  object P13393: TPanel
  end
  object P13394: TPanel
  end
  object P13395: TPanel
  end
  object P13396: TPanel
  end
  object P13397: TPanel
  end
  object P13398: TPanel
  end
  object P13399: TPanel
  end
  object P13400: TPanel
  end
  object P13401: TPanel
  end
  object P13402: TPanel
  end
  object P13403: TPanel
  end
  object P13404: TPanel
  end
  object P13405: TPanel
  end
  object P13406: TPanel
  end
  object P13407: TPanel
  end
  object P13408: TPanel
  end
  object P13409: TPanel
  end
  object P13410: TPanel
  end
  object P13411: TPanel
  end
  object P13412: TPanel
  end
  object P13413: TPanel
  end
  object P13414: TPanel
  end
  object P13415: TPanel
  end
  object P13416: TPanel
  end
  object P13417: TPanel
  end
  object P13418: TPanel
  end
  object P13419: TPanel
  end
  object P13420: TPanel
  end
  object P13421: TPanel
  end
  object P13422: TPanel
  end
  object P13423: TPanel
  end
  object P13424: TPanel
  end
  object P13425: TPanel
  end
  object P13426: TPanel
  end
  object P13427: TPanel
  end
  object P13428: TPanel
  end
  object P13429: TPanel
  end
  object P13430: TPanel
  end
  object P13431: TPanel
  end
  object P13432: TPanel
  end
  object P13433: TPanel
  end
  object P13434: TPanel
  end
  object P13435: TPanel
  end
  object P13436: TPanel
  end
  object P13437: TPanel
  end
  object P13438: TPanel
  end
  object P13439: TPanel
  end
  object P13440: TPanel
  end
  object P13441: TPanel
  end
  object P13442: TPanel
  end
  object P13443: TPanel
  end
  object P13444: TPanel
  end
  object P13445: TPanel
  end
  object P13446: TPanel
  end
  object P13447: TPanel
  end
  object P13448: TPanel
  end
  object P13449: TPanel
  end
  object P13450: TPanel
  end
  object P13451: TPanel
  end
  object P13452: TPanel
  end
  object P13453: TPanel
  end
  object P13454: TPanel
  end
  object P13455: TPanel
  end
  object P13456: TPanel
  end
  object P13457: TPanel
  end
  object P13458: TPanel
  end
  object P13459: TPanel
  end
  object P13460: TPanel
  end
  object P13461: TPanel
  end
  object P13462: TPanel
  end
  object P13463: TPanel
  end
  object P13464: TPanel
  end
  object P13465: TPanel
  end
  object P13466: TPanel
  end
  object P13467: TPanel
  end
  object P13468: TPanel
  end
  object P13469: TPanel
  end
  object P13470: TPanel
  end
  object P13471: TPanel
  end
  object P13472: TPanel
  end
  object P13473: TPanel
  end
  object P13474: TPanel
  end
  object P13475: TPanel
  end
  object P13476: TPanel
  end
  object P13477: TPanel
  end
  object P13478: TPanel
  end
  object P13479: TPanel
  end
  object P13480: TPanel
  end
  object P13481: TPanel
  end
  object P13482: TPanel
  end
  object P13483: TPanel
  end
  object P13484: TPanel
  end
  object P13485: TPanel
  end
  object P13486: TPanel
  end
  object P13487: TPanel
  end
  object P13488: TPanel
  end
  object P13489: TPanel
  end
  object P13490: TPanel
  end
  object P13491: TPanel
  end
  object P13492: TPanel
  end
  object P13493: TPanel
  end
  object P13494: TPanel
  end
  object P13495: TPanel
  end
  object P13496: TPanel
  end
  object P13497: TPanel
  end
  object P13498: TPanel
  end
  object P13499: TPanel
  end
  object P13500: TPanel
  end
  object P13501: TPanel
  end
  object P13502: TPanel
  end
  object P13503: TPanel
  end
  object P13504: TPanel
  end
  object P13505: TPanel
  end
  object P13506: TPanel
  end
  object P13507: TPanel
  end
  object P13508: TPanel
  end
  object P13509: TPanel
  end
  object P13510: TPanel
  end
  object P13511: TPanel
  end
  object P13512: TPanel
  end
  object P13513: TPanel
  end
  object P13514: TPanel
  end
  object P13515: TPanel
  end
  object P13516: TPanel
  end
  object P13517: TPanel
  end
  object P13518: TPanel
  end
  object P13519: TPanel
  end
  object P13520: TPanel
  end
  object P13521: TPanel
  end
  object P13522: TPanel
  end
  object P13523: TPanel
  end
  object P13524: TPanel
  end
  object P13525: TPanel
  end
  object P13526: TPanel
  end
  object P13527: TPanel
  end
  object P13528: TPanel
  end
  object P13529: TPanel
  end
  object P13530: TPanel
  end
  object P13531: TPanel
  end
  object P13532: TPanel
  end
  object P13533: TPanel
  end
  object P13534: TPanel
  end
  object P13535: TPanel
  end
  object P13536: TPanel
  end
  object P13537: TPanel
  end
  object P13538: TPanel
  end
  object P13539: TPanel
  end
  object P13540: TPanel
  end
  object P13541: TPanel
  end
  object P13542: TPanel
  end
  object P13543: TPanel
  end
  object P13544: TPanel
  end
  object P13545: TPanel
  end
  object P13546: TPanel
  end
  object P13547: TPanel
  end
  object P13548: TPanel
  end
  object P13549: TPanel
  end
  object P13550: TPanel
  end
  object P13551: TPanel
  end
  object P13552: TPanel
  end
  object P13553: TPanel
  end
  object P13554: TPanel
  end
  object P13555: TPanel
  end
  object P13556: TPanel
  end
  object P13557: TPanel
  end
  object P13558: TPanel
  end
  object P13559: TPanel
  end
  object P13560: TPanel
  end
  object P13561: TPanel
  end
  object P13562: TPanel
  end
  object P13563: TPanel
  end
  object P13564: TPanel
  end
  object P13565: TPanel
  end
  object P13566: TPanel
  end
  object P13567: TPanel
  end
  object P13568: TPanel
  end
  object P13569: TPanel
  end
  object P13570: TPanel
  end
  object P13571: TPanel
  end
  object P13572: TPanel
  end
  object P13573: TPanel
  end
  object P13574: TPanel
  end
  object P13575: TPanel
  end
  object P13576: TPanel
  end
  object P13577: TPanel
  end
  object P13578: TPanel
  end
  object P13579: TPanel
  end
  object P13580: TPanel
  end
  object P13581: TPanel
  end
  object P13582: TPanel
  end
  object P13583: TPanel
  end
  object P13584: TPanel
  end
  object P13585: TPanel
  end
  object P13586: TPanel
  end
  object P13587: TPanel
  end
  object P13588: TPanel
  end
  object P13589: TPanel
  end
  object P13590: TPanel
  end
  object P13591: TPanel
  end
  object P13592: TPanel
  end
  object P13593: TPanel
  end
  object P13594: TPanel
  end
  object P13595: TPanel
  end
  object P13596: TPanel
  end
  object P13597: TPanel
  end
  object P13598: TPanel
  end
  object P13599: TPanel
  end
  object P13600: TPanel
  end
  object P13601: TPanel
  end
  object P13602: TPanel
  end
  object P13603: TPanel
  end
  object P13604: TPanel
  end
  object P13605: TPanel
  end
  object P13606: TPanel
  end
  object P13607: TPanel
  end
  object P13608: TPanel
  end
  object P13609: TPanel
  end
  object P13610: TPanel
  end
  object P13611: TPanel
  end
  object P13612: TPanel
  end
  object P13613: TPanel
  end
  object P13614: TPanel
  end
  object P13615: TPanel
  end
  object P13616: TPanel
  end
  object P13617: TPanel
  end
  object P13618: TPanel
  end
  object P13619: TPanel
  end
  object P13620: TPanel
  end
  object P13621: TPanel
  end
  object P13622: TPanel
  end
  object P13623: TPanel
  end
  object P13624: TPanel
  end
  object P13625: TPanel
  end
  object P13626: TPanel
  end
  object P13627: TPanel
  end
  object P13628: TPanel
  end
  object P13629: TPanel
  end
  object P13630: TPanel
  end
  object P13631: TPanel
  end
  object P13632: TPanel
  end
  object P13633: TPanel
  end
  object P13634: TPanel
  end
  object P13635: TPanel
  end
  object P13636: TPanel
  end
  object P13637: TPanel
  end
  object P13638: TPanel
  end
  object P13639: TPanel
  end
  object P13640: TPanel
  end
  object P13641: TPanel
  end
  object P13642: TPanel
  end
  object P13643: TPanel
  end
  object P13644: TPanel
  end
  object P13645: TPanel
  end
  object P13646: TPanel
  end
  object P13647: TPanel
  end
  object P13648: TPanel
  end
  object P13649: TPanel
  end
  object P13650: TPanel
  end
  object P13651: TPanel
  end
  object P13652: TPanel
  end
  object P13653: TPanel
  end
  object P13654: TPanel
  end
  object P13655: TPanel
  end
  object P13656: TPanel
  end
  object P13657: TPanel
  end
  object P13658: TPanel
  end
  object P13659: TPanel
  end
  object P13660: TPanel
  end
  object P13661: TPanel
  end
  object P13662: TPanel
  end
  object P13663: TPanel
  end
  object P13664: TPanel
  end
  object P13665: TPanel
  end
  object P13666: TPanel
  end
  object P13667: TPanel
  end
  object P13668: TPanel
  end
  object P13669: TPanel
  end
  object P13670: TPanel
  end
  object P13671: TPanel
  end
  object P13672: TPanel
  end
  object P13673: TPanel
  end
  object P13674: TPanel
  end
  object P13675: TPanel
  end
  object P13676: TPanel
  end
  object P13677: TPanel
  end
  object P13678: TPanel
  end
  object P13679: TPanel
  end
  object P13680: TPanel
  end
  object P13681: TPanel
  end
  object P13682: TPanel
  end
  object P13683: TPanel
  end
  object P13684: TPanel
  end
  object P13685: TPanel
  end
  object P13686: TPanel
  end
  object P13687: TPanel
  end
  object P13688: TPanel
  end
  object P13689: TPanel
  end
  object P13690: TPanel
  end
  object P13691: TPanel
  end
  object P13692: TPanel
  end
  object P13693: TPanel
  end
  object P13694: TPanel
  end
  object P13695: TPanel
  end
  object P13696: TPanel
  end
  object P13697: TPanel
  end
  object P13698: TPanel
  end
  object P13699: TPanel
  end
  object P13700: TPanel
  end
  object P13701: TPanel
  end
  object P13702: TPanel
  end
  object P13703: TPanel
  end
  object P13704: TPanel
  end
  object P13705: TPanel
  end
  object P13706: TPanel
  end
  object P13707: TPanel
  end
  object P13708: TPanel
  end
  object P13709: TPanel
  end
  object P13710: TPanel
  end
  object P13711: TPanel
  end
  object P13712: TPanel
  end
  object P13713: TPanel
  end
  object P13714: TPanel
  end
  object P13715: TPanel
  end
  object P13716: TPanel
  end
  object P13717: TPanel
  end
  object P13718: TPanel
  end
  object P13719: TPanel
  end
  object P13720: TPanel
  end
  object P13721: TPanel
  end
  object P13722: TPanel
  end
  object P13723: TPanel
  end
  object P13724: TPanel
  end
  object P13725: TPanel
  end
  object P13726: TPanel
  end
  object P13727: TPanel
  end
  object P13728: TPanel
  end
  object P13729: TPanel
  end
  object P13730: TPanel
  end
  object P13731: TPanel
  end
  object P13732: TPanel
  end
  object P13733: TPanel
  end
  object P13734: TPanel
  end
  object P13735: TPanel
  end
  object P13736: TPanel
  end
  object P13737: TPanel
  end
  object P13738: TPanel
  end
  object P13739: TPanel
  end
  object P13740: TPanel
  end
  object P13741: TPanel
  end
  object P13742: TPanel
  end
  object P13743: TPanel
  end
  object P13744: TPanel
  end
  object P13745: TPanel
  end
  object P13746: TPanel
  end
  object P13747: TPanel
  end
  object P13748: TPanel
  end
  object P13749: TPanel
  end
  object P13750: TPanel
  end
  object P13751: TPanel
  end
  object P13752: TPanel
  end
  object P13753: TPanel
  end
  object P13754: TPanel
  end
  object P13755: TPanel
  end
  object P13756: TPanel
  end
  object P13757: TPanel
  end
  object P13758: TPanel
  end
  object P13759: TPanel
  end
  object P13760: TPanel
  end
  object P13761: TPanel
  end
  object P13762: TPanel
  end
  object P13763: TPanel
  end
  object P13764: TPanel
  end
  object P13765: TPanel
  end
  object P13766: TPanel
  end
  object P13767: TPanel
  end
  object P13768: TPanel
  end
  object P13769: TPanel
  end
  object P13770: TPanel
  end
  object P13771: TPanel
  end
  object P13772: TPanel
  end
  object P13773: TPanel
  end
  object P13774: TPanel
  end
  object P13775: TPanel
  end
  object P13776: TPanel
  end
  object P13777: TPanel
  end
  object P13778: TPanel
  end
  object P13779: TPanel
  end
  object P13780: TPanel
  end
  object P13781: TPanel
  end
  object P13782: TPanel
  end
  object P13783: TPanel
  end
  object P13784: TPanel
  end
  object P13785: TPanel
  end
  object P13786: TPanel
  end
  object P13787: TPanel
  end
  object P13788: TPanel
  end
  object P13789: TPanel
  end
  object P13790: TPanel
  end
  object P13791: TPanel
  end
  object P13792: TPanel
  end
  object P13793: TPanel
  end
  object P13794: TPanel
  end
  object P13795: TPanel
  end
  object P13796: TPanel
  end
  object P13797: TPanel
  end
  object P13798: TPanel
  end
  object P13799: TPanel
  end
  object P13800: TPanel
  end
  object P13801: TPanel
  end
  object P13802: TPanel
  end
  object P13803: TPanel
  end
  object P13804: TPanel
  end
  object P13805: TPanel
  end
  object P13806: TPanel
  end
  object P13807: TPanel
  end
  object P13808: TPanel
  end
  object P13809: TPanel
  end
  object P13810: TPanel
  end
  object P13811: TPanel
  end
  object P13812: TPanel
  end
  object P13813: TPanel
  end
  object P13814: TPanel
  end
  object P13815: TPanel
  end
  object P13816: TPanel
  end
  object P13817: TPanel
  end
  object P13818: TPanel
  end
  object P13819: TPanel
  end
  object P13820: TPanel
  end
  object P13821: TPanel
  end
  object P13822: TPanel
  end
  object P13823: TPanel
  end
  object P13824: TPanel
  end
  object P13825: TPanel
  end
  object P13826: TPanel
  end
  object P13827: TPanel
  end
  object P13828: TPanel
  end
  object P13829: TPanel
  end
  object P13830: TPanel
  end
  object P13831: TPanel
  end
  object P13832: TPanel
  end
  object P13833: TPanel
  end
  object P13834: TPanel
  end
  object P13835: TPanel
  end
  object P13836: TPanel
  end
  object P13837: TPanel
  end
  object P13838: TPanel
  end
  object P13839: TPanel
  end
  object P13840: TPanel
  end
  object P13841: TPanel
  end
  object P13842: TPanel
  end
  object P13843: TPanel
  end
  object P13844: TPanel
  end
  object P13845: TPanel
  end
  object P13846: TPanel
  end
  object P13847: TPanel
  end
  object P13848: TPanel
  end
  object P13849: TPanel
  end
  object P13850: TPanel
  end
  object P13851: TPanel
  end
  object P13852: TPanel
  end
  object P13853: TPanel
  end
  object P13854: TPanel
  end
  object P13855: TPanel
  end
  object P13856: TPanel
  end
  object P13857: TPanel
  end
  object P13858: TPanel
  end
  object P13859: TPanel
  end
  object P13860: TPanel
  end
  object P13861: TPanel
  end
  object P13862: TPanel
  end
  object P13863: TPanel
  end
  object P13864: TPanel
  end
  object P13865: TPanel
  end
  object P13866: TPanel
  end
  object P13867: TPanel
  end
  object P13868: TPanel
  end
  object P13869: TPanel
  end
  object P13870: TPanel
  end
  object P13871: TPanel
  end
  object P13872: TPanel
  end
  object P13873: TPanel
  end
  object P13874: TPanel
  end
  object P13875: TPanel
  end
  object P13876: TPanel
  end
  object P13877: TPanel
  end
  object P13878: TPanel
  end
  object P13879: TPanel
  end
  object P13880: TPanel
  end
  object P13881: TPanel
  end
  object P13882: TPanel
  end
  object P13883: TPanel
  end
  object P13884: TPanel
  end
  object P13885: TPanel
  end
  object P13886: TPanel
  end
  object P13887: TPanel
  end
  object P13888: TPanel
  end
  object P13889: TPanel
  end
  object P13890: TPanel
  end
  object P13891: TPanel
  end
  object P13892: TPanel
  end
  object P13893: TPanel
  end
  object P13894: TPanel
  end
  object P13895: TPanel
  end
  object P13896: TPanel
  end
  object P13897: TPanel
  end
  object P13898: TPanel
  end
  object P13899: TPanel
  end
  object P13900: TPanel
  end
  object P13901: TPanel
  end
  object P13902: TPanel
  end
  object P13903: TPanel
  end
  object P13904: TPanel
  end
  object P13905: TPanel
  end
  object P13906: TPanel
  end
  object P13907: TPanel
  end
  object P13908: TPanel
  end
  object P13909: TPanel
  end
  object P13910: TPanel
  end
  object P13911: TPanel
  end
  object P13912: TPanel
  end
  object P13913: TPanel
  end
  object P13914: TPanel
  end
  object P13915: TPanel
  end
  object P13916: TPanel
  end
  object P13917: TPanel
  end
  object P13918: TPanel
  end
  object P13919: TPanel
  end
  object P13920: TPanel
  end
  object P13921: TPanel
  end
  object P13922: TPanel
  end
  object P13923: TPanel
  end
  object P13924: TPanel
  end
  object P13925: TPanel
  end
  object P13926: TPanel
  end
  object P13927: TPanel
  end
  object P13928: TPanel
  end
  object P13929: TPanel
  end
  object P13930: TPanel
  end
  object P13931: TPanel
  end
  object P13932: TPanel
  end
  object P13933: TPanel
  end
  object P13934: TPanel
  end
  object P13935: TPanel
  end
  object P13936: TPanel
  end
  object P13937: TPanel
  end
  object P13938: TPanel
  end
  object P13939: TPanel
  end
  object P13940: TPanel
  end
  object P13941: TPanel
  end
  object P13942: TPanel
  end
  object P13943: TPanel
  end
  object P13944: TPanel
  end
  object P13945: TPanel
  end
  object P13946: TPanel
  end
  object P13947: TPanel
  end
  object P13948: TPanel
  end
  object P13949: TPanel
  end
  object P13950: TPanel
  end
  object P13951: TPanel
  end
  object P13952: TPanel
  end
  object P13953: TPanel
  end
  object P13954: TPanel
  end
  object P13955: TPanel
  end
  object P13956: TPanel
  end
  object P13957: TPanel
  end
  object P13958: TPanel
  end
  object P13959: TPanel
  end
  object P13960: TPanel
  end
  object P13961: TPanel
  end
  object P13962: TPanel
  end
  object P13963: TPanel
  end
  object P13964: TPanel
  end
  object P13965: TPanel
  end
  object P13966: TPanel
  end
  object P13967: TPanel
  end
  object P13968: TPanel
  end
  object P13969: TPanel
  end
  object P13970: TPanel
  end
  object P13971: TPanel
  end
  object P13972: TPanel
  end
  object P13973: TPanel
  end
  object P13974: TPanel
  end
  object P13975: TPanel
  end
  object P13976: TPanel
  end
  object P13977: TPanel
  end
  object P13978: TPanel
  end
  object P13979: TPanel
  end
  object P13980: TPanel
  end
  object P13981: TPanel
  end
  object P13982: TPanel
  end
  object P13983: TPanel
  end
  object P13984: TPanel
  end
  object P13985: TPanel
  end
  object P13986: TPanel
  end
  object P13987: TPanel
  end
  object P13988: TPanel
  end
  object P13989: TPanel
  end
  object P13990: TPanel
  end
  object P13991: TPanel
  end
  object P13992: TPanel
  end
  object P13993: TPanel
  end
  object P13994: TPanel
  end
  object P13995: TPanel
  end
  object P13996: TPanel
  end
  object P13997: TPanel
  end
  object P13998: TPanel
  end
  object P13999: TPanel
  end
  object P14000: TPanel
  end
  object P14001: TPanel
  end
  object P14002: TPanel
  end
  object P14003: TPanel
  end
  object P14004: TPanel
  end
  object P14005: TPanel
  end
  object P14006: TPanel
  end
  object P14007: TPanel
  end
  object P14008: TPanel
  end
  object P14009: TPanel
  end
  object P14010: TPanel
  end
  object P14011: TPanel
  end
  object P14012: TPanel
  end
  object P14013: TPanel
  end
  object P14014: TPanel
  end
  object P14015: TPanel
  end
  object P14016: TPanel
  end
  object P14017: TPanel
  end
  object P14018: TPanel
  end
  object P14019: TPanel
  end
  object P14020: TPanel
  end
  object P14021: TPanel
  end
  object P14022: TPanel
  end
  object P14023: TPanel
  end
  object P14024: TPanel
  end
  object P14025: TPanel
  end
  object P14026: TPanel
  end
  object P14027: TPanel
  end
  object P14028: TPanel
  end
  object P14029: TPanel
  end
  object P14030: TPanel
  end
  object P14031: TPanel
  end
  object P14032: TPanel
  end
  object P14033: TPanel
  end
  object P14034: TPanel
  end
  object P14035: TPanel
  end
  object P14036: TPanel
  end
  object P14037: TPanel
  end
  object P14038: TPanel
  end
  object P14039: TPanel
  end
  object P14040: TPanel
  end
  object P14041: TPanel
  end
  object P14042: TPanel
  end
  object P14043: TPanel
  end
  object P14044: TPanel
  end
  object P14045: TPanel
  end
  object P14046: TPanel
  end
  object P14047: TPanel
  end
  object P14048: TPanel
  end
  object P14049: TPanel
  end
  object P14050: TPanel
  end
  object P14051: TPanel
  end
  object P14052: TPanel
  end
  object P14053: TPanel
  end
  object P14054: TPanel
  end
  object P14055: TPanel
  end
  object P14056: TPanel
  end
  object P14057: TPanel
  end
  object P14058: TPanel
  end
  object P14059: TPanel
  end
  object P14060: TPanel
  end
  object P14061: TPanel
  end
  object P14062: TPanel
  end
  object P14063: TPanel
  end
  object P14064: TPanel
  end
  object P14065: TPanel
  end
  object P14066: TPanel
  end
  object P14067: TPanel
  end
  object P14068: TPanel
  end
  object P14069: TPanel
  end
  object P14070: TPanel
  end
  object P14071: TPanel
  end
  object P14072: TPanel
  end
  object P14073: TPanel
  end
  object P14074: TPanel
  end
  object P14075: TPanel
  end
  object P14076: TPanel
  end
  object P14077: TPanel
  end
  object P14078: TPanel
  end
  object P14079: TPanel
  end
  object P14080: TPanel
  end
  object P14081: TPanel
  end
  object P14082: TPanel
  end
  object P14083: TPanel
  end
  object P14084: TPanel
  end
  object P14085: TPanel
  end
  object P14086: TPanel
  end
  object P14087: TPanel
  end
  object P14088: TPanel
  end
  object P14089: TPanel
  end
  object P14090: TPanel
  end
  object P14091: TPanel
  end
  object P14092: TPanel
  end
  object P14093: TPanel
  end
  object P14094: TPanel
  end
  object P14095: TPanel
  end
  object P14096: TPanel
  end
  object P14097: TPanel
  end
  object P14098: TPanel
  end
  object P14099: TPanel
  end
  object P14100: TPanel
  end
  object P14101: TPanel
  end
  object P14102: TPanel
  end
  object P14103: TPanel
  end
  object P14104: TPanel
  end
  object P14105: TPanel
  end
  object P14106: TPanel
  end
  object P14107: TPanel
  end
  object P14108: TPanel
  end
  object P14109: TPanel
  end
  object P14110: TPanel
  end
  object P14111: TPanel
  end
  object P14112: TPanel
  end
  object P14113: TPanel
  end
  object P14114: TPanel
  end
  object P14115: TPanel
  end
  object P14116: TPanel
  end
  object P14117: TPanel
  end
  object P14118: TPanel
  end
  object P14119: TPanel
  end
  object P14120: TPanel
  end
  object P14121: TPanel
  end
  object P14122: TPanel
  end
  object P14123: TPanel
  end
  object P14124: TPanel
  end
  object P14125: TPanel
  end
  object P14126: TPanel
  end
  object P14127: TPanel
  end
  object P14128: TPanel
  end
  object P14129: TPanel
  end
  object P14130: TPanel
  end
  object P14131: TPanel
  end
  object P14132: TPanel
  end
  object P14133: TPanel
  end
  object P14134: TPanel
  end
  object P14135: TPanel
  end
  object P14136: TPanel
  end
  object P14137: TPanel
  end
  object P14138: TPanel
  end
  object P14139: TPanel
  end
  object P14140: TPanel
  end
  object P14141: TPanel
  end
  object P14142: TPanel
  end
  object P14143: TPanel
  end
  object P14144: TPanel
  end
  object P14145: TPanel
  end
  object P14146: TPanel
  end
  object P14147: TPanel
  end
  object P14148: TPanel
  end
  object P14149: TPanel
  end
  object P14150: TPanel
  end
  object P14151: TPanel
  end
  object P14152: TPanel
  end
  object P14153: TPanel
  end
  object P14154: TPanel
  end
  object P14155: TPanel
  end
  object P14156: TPanel
  end
  object P14157: TPanel
  end
  object P14158: TPanel
  end
  object P14159: TPanel
  end
  object P14160: TPanel
  end
  object P14161: TPanel
  end
  object P14162: TPanel
  end
  object P14163: TPanel
  end
  object P14164: TPanel
  end
  object P14165: TPanel
  end
  object P14166: TPanel
  end
  object P14167: TPanel
  end
  object P14168: TPanel
  end
  object P14169: TPanel
  end
  object P14170: TPanel
  end
  object P14171: TPanel
  end
  object P14172: TPanel
  end
  object P14173: TPanel
  end
  object P14174: TPanel
  end
  object P14175: TPanel
  end
  object P14176: TPanel
  end
  object P14177: TPanel
  end
  object P14178: TPanel
  end
  object P14179: TPanel
  end
  object P14180: TPanel
  end
  object P14181: TPanel
  end
  object P14182: TPanel
  end
  object P14183: TPanel
  end
  object P14184: TPanel
  end
  object P14185: TPanel
  end
  object P14186: TPanel
  end
  object P14187: TPanel
  end
  object P14188: TPanel
  end
  object P14189: TPanel
  end
  object P14190: TPanel
  end
  object P14191: TPanel
  end
  object P14192: TPanel
  end
  object P14193: TPanel
  end
  object P14194: TPanel
  end
  object P14195: TPanel
  end
  object P14196: TPanel
  end
  object P14197: TPanel
  end
  object P14198: TPanel
  end
  object P14199: TPanel
  end
  object P14200: TPanel
  end
  object P14201: TPanel
  end
  object P14202: TPanel
  end
  object P14203: TPanel
  end
  object P14204: TPanel
  end
  object P14205: TPanel
  end
  object P14206: TPanel
  end
  object P14207: TPanel
  end
  object P14208: TPanel
  end
  object P14209: TPanel
  end
  object P14210: TPanel
  end
  object P14211: TPanel
  end
  object P14212: TPanel
  end
  object P14213: TPanel
  end
  object P14214: TPanel
  end
  object P14215: TPanel
  end
  object P14216: TPanel
  end
  object P14217: TPanel
  end
  object P14218: TPanel
  end
  object P14219: TPanel
  end
  object P14220: TPanel
  end
  object P14221: TPanel
  end
  object P14222: TPanel
  end
  object P14223: TPanel
  end
  object P14224: TPanel
  end
  object P14225: TPanel
  end
  object P14226: TPanel
  end
  object P14227: TPanel
  end
  object P14228: TPanel
  end
  object P14229: TPanel
  end
  object P14230: TPanel
  end
  object P14231: TPanel
  end
  object P14232: TPanel
  end
  object P14233: TPanel
  end
  object P14234: TPanel
  end
  object P14235: TPanel
  end
  object P14236: TPanel
  end
  object P14237: TPanel
  end
  object P14238: TPanel
  end
  object P14239: TPanel
  end
  object P14240: TPanel
  end
  object P14241: TPanel
  end
  object P14242: TPanel
  end
  object P14243: TPanel
  end
  object P14244: TPanel
  end
  object P14245: TPanel
  end
  object P14246: TPanel
  end
  object P14247: TPanel
  end
  object P14248: TPanel
  end
  object P14249: TPanel
  end
  object P14250: TPanel
  end
  object P14251: TPanel
  end
  object P14252: TPanel
  end
  object P14253: TPanel
  end
  object P14254: TPanel
  end
  object P14255: TPanel
  end
  object P14256: TPanel
  end
  object P14257: TPanel
  end
  object P14258: TPanel
  end
  object P14259: TPanel
  end
  object P14260: TPanel
  end
  object P14261: TPanel
  end
  object P14262: TPanel
  end
  object P14263: TPanel
  end
  object P14264: TPanel
  end
  object P14265: TPanel
  end
  object P14266: TPanel
  end
  object P14267: TPanel
  end
  object P14268: TPanel
  end
  object P14269: TPanel
  end
  object P14270: TPanel
  end
  object P14271: TPanel
  end
  object P14272: TPanel
  end
  object P14273: TPanel
  end
  object P14274: TPanel
  end
  object P14275: TPanel
  end
  object P14276: TPanel
  end
  object P14277: TPanel
  end
  object P14278: TPanel
  end
  object P14279: TPanel
  end
  object P14280: TPanel
  end
  object P14281: TPanel
  end
  object P14282: TPanel
  end
  object P14283: TPanel
  end
  object P14284: TPanel
  end
  object P14285: TPanel
  end
  object P14286: TPanel
  end
  object P14287: TPanel
  end
  object P14288: TPanel
  end
  object P14289: TPanel
  end
  object P14290: TPanel
  end
  object P14291: TPanel
  end
  object P14292: TPanel
  end
  object P14293: TPanel
  end
  object P14294: TPanel
  end
  object P14295: TPanel
  end
  object P14296: TPanel
  end
  object P14297: TPanel
  end
  object P14298: TPanel
  end
  object P14299: TPanel
  end
  object P14300: TPanel
  end
  object P14301: TPanel
  end
  object P14302: TPanel
  end
  object P14303: TPanel
  end
  object P14304: TPanel
  end
  object P14305: TPanel
  end
  object P14306: TPanel
  end
  object P14307: TPanel
  end
  object P14308: TPanel
  end
  object P14309: TPanel
  end
  object P14310: TPanel
  end
  object P14311: TPanel
  end
  object P14312: TPanel
  end
  object P14313: TPanel
  end
  object P14314: TPanel
  end
  object P14315: TPanel
  end
  object P14316: TPanel
  end
  object P14317: TPanel
  end
  object P14318: TPanel
  end
  object P14319: TPanel
  end
  object P14320: TPanel
  end
  object P14321: TPanel
  end
  object P14322: TPanel
  end
  object P14323: TPanel
  end
  object P14324: TPanel
  end
  object P14325: TPanel
  end
  object P14326: TPanel
  end
  object P14327: TPanel
  end
  object P14328: TPanel
  end
  object P14329: TPanel
  end
  object P14330: TPanel
  end
  object P14331: TPanel
  end
  object P14332: TPanel
  end
  object P14333: TPanel
  end
  object P14334: TPanel
  end
  object P14335: TPanel
  end
  object P14336: TPanel
  end
  object P14337: TPanel
  end
  object P14338: TPanel
  end
  object P14339: TPanel
  end
  object P14340: TPanel
  end
  object P14341: TPanel
  end
  object P14342: TPanel
  end
  object P14343: TPanel
  end
  object P14344: TPanel
  end
  object P14345: TPanel
  end
  object P14346: TPanel
  end
  object P14347: TPanel
  end
  object P14348: TPanel
  end
  object P14349: TPanel
  end
  object P14350: TPanel
  end
  object P14351: TPanel
  end
  object P14352: TPanel
  end
  object P14353: TPanel
  end
  object P14354: TPanel
  end
  object P14355: TPanel
  end
  object P14356: TPanel
  end
  object P14357: TPanel
  end
  object P14358: TPanel
  end
  object P14359: TPanel
  end
  object P14360: TPanel
  end
  object P14361: TPanel
  end
  object P14362: TPanel
  end
  object P14363: TPanel
  end
  object P14364: TPanel
  end
  object P14365: TPanel
  end
  object P14366: TPanel
  end
  object P14367: TPanel
  end
  object P14368: TPanel
  end
  object P14369: TPanel
  end
  object P14370: TPanel
  end
  object P14371: TPanel
  end
  object P14372: TPanel
  end
  object P14373: TPanel
  end
  object P14374: TPanel
  end
  object P14375: TPanel
  end
  object P14376: TPanel
  end
  object P14377: TPanel
  end
  object P14378: TPanel
  end
  object P14379: TPanel
  end
  object P14380: TPanel
  end
  object P14381: TPanel
  end
  object P14382: TPanel
  end
  object P14383: TPanel
  end
  object P14384: TPanel
  end
  object P14385: TPanel
  end
  object P14386: TPanel
  end
  object P14387: TPanel
  end
  object P14388: TPanel
  end
  object P14389: TPanel
  end
  object P14390: TPanel
  end
  object P14391: TPanel
  end
  object P14392: TPanel
  end
  object P14393: TPanel
  end
  object P14394: TPanel
  end
  object P14395: TPanel
  end
  object P14396: TPanel
  end
  object P14397: TPanel
  end
  object P14398: TPanel
  end
  object P14399: TPanel
  end
  object P14400: TPanel
  end
  object P14401: TPanel
  end
  object P14402: TPanel
  end
  object P14403: TPanel
  end
  object P14404: TPanel
  end
  object P14405: TPanel
  end
  object P14406: TPanel
  end
  object P14407: TPanel
  end
  object P14408: TPanel
  end
  object P14409: TPanel
  end
  object P14410: TPanel
  end
  object P14411: TPanel
  end
  object P14412: TPanel
  end
  object P14413: TPanel
  end
  object P14414: TPanel
  end
  object P14415: TPanel
  end
  object P14416: TPanel
  end
  object P14417: TPanel
  end
  object P14418: TPanel
  end
  object P14419: TPanel
  end
  object P14420: TPanel
  end
  object P14421: TPanel
  end
  object P14422: TPanel
  end
  object P14423: TPanel
  end
  object P14424: TPanel
  end
  object P14425: TPanel
  end
  object P14426: TPanel
  end
  object P14427: TPanel
  end
  object P14428: TPanel
  end
  object P14429: TPanel
  end
  object P14430: TPanel
  end
  object P14431: TPanel
  end
  object P14432: TPanel
  end
  object P14433: TPanel
  end
  object P14434: TPanel
  end
  object P14435: TPanel
  end
  object P14436: TPanel
  end
  object P14437: TPanel
  end
  object P14438: TPanel
  end
  object P14439: TPanel
  end
  object P14440: TPanel
  end
  object P14441: TPanel
  end
  object P14442: TPanel
  end
  object P14443: TPanel
  end
  object P14444: TPanel
  end
  object P14445: TPanel
  end
  object P14446: TPanel
  end
  object P14447: TPanel
  end
  object P14448: TPanel
  end
  object P14449: TPanel
  end
  object P14450: TPanel
  end
  object P14451: TPanel
  end
  object P14452: TPanel
  end
  object P14453: TPanel
  end
  object P14454: TPanel
  end
  object P14455: TPanel
  end
  object P14456: TPanel
  end
  object P14457: TPanel
  end
  object P14458: TPanel
  end
  object P14459: TPanel
  end
  object P14460: TPanel
  end
  object P14461: TPanel
  end
  object P14462: TPanel
  end
  object P14463: TPanel
  end
  object P14464: TPanel
  end
  object P14465: TPanel
  end
  object P14466: TPanel
  end
  object P14467: TPanel
  end
  object P14468: TPanel
  end
  object P14469: TPanel
  end
  object P14470: TPanel
  end
  object P14471: TPanel
  end
  object P14472: TPanel
  end
  object P14473: TPanel
  end
  object P14474: TPanel
  end
  object P14475: TPanel
  end
  object P14476: TPanel
  end
  object P14477: TPanel
  end
  object P14478: TPanel
  end
  object P14479: TPanel
  end
  object P14480: TPanel
  end
  object P14481: TPanel
  end
  object P14482: TPanel
  end
  object P14483: TPanel
  end
  object P14484: TPanel
  end
  object P14485: TPanel
  end
  object P14486: TPanel
  end
  object P14487: TPanel
  end
  object P14488: TPanel
  end
  object P14489: TPanel
  end
  object P14490: TPanel
  end
  object P14491: TPanel
  end
  object P14492: TPanel
  end
  object P14493: TPanel
  end
  object P14494: TPanel
  end
  object P14495: TPanel
  end
  object P14496: TPanel
  end
  object P14497: TPanel
  end
  object P14498: TPanel
  end
  object P14499: TPanel
  end
  object P14500: TPanel
  end
  object P14501: TPanel
  end
  object P14502: TPanel
  end
  object P14503: TPanel
  end
  object P14504: TPanel
  end
  object P14505: TPanel
  end
  object P14506: TPanel
  end
  object P14507: TPanel
  end
  object P14508: TPanel
  end
  object P14509: TPanel
  end
  object P14510: TPanel
  end
  object P14511: TPanel
  end
  object P14512: TPanel
  end
  object P14513: TPanel
  end
  object P14514: TPanel
  end
  object P14515: TPanel
  end
  object P14516: TPanel
  end
  object P14517: TPanel
  end
  object P14518: TPanel
  end
  object P14519: TPanel
  end
  object P14520: TPanel
  end
  object P14521: TPanel
  end
  object P14522: TPanel
  end
  object P14523: TPanel
  end
  object P14524: TPanel
  end
  object P14525: TPanel
  end
  object P14526: TPanel
  end
  object P14527: TPanel
  end
  object P14528: TPanel
  end
  object P14529: TPanel
  end
  object P14530: TPanel
  end
  object P14531: TPanel
  end
  object P14532: TPanel
  end
  object P14533: TPanel
  end
  object P14534: TPanel
  end
  object P14535: TPanel
  end
  object P14536: TPanel
  end
  object P14537: TPanel
  end
  object P14538: TPanel
  end
  object P14539: TPanel
  end
  object P14540: TPanel
  end
  object P14541: TPanel
  end
  object P14542: TPanel
  end
  object P14543: TPanel
  end
  object P14544: TPanel
  end
  object P14545: TPanel
  end
  object P14546: TPanel
  end
  object P14547: TPanel
  end
  object P14548: TPanel
  end
  object P14549: TPanel
  end
  object P14550: TPanel
  end
  object P14551: TPanel
  end
  object P14552: TPanel
  end
  object P14553: TPanel
  end
  object P14554: TPanel
  end
  object P14555: TPanel
  end
  object P14556: TPanel
  end
  object P14557: TPanel
  end
  object P14558: TPanel
  end
  object P14559: TPanel
  end
  object P14560: TPanel
  end
  object P14561: TPanel
  end
  object P14562: TPanel
  end
  object P14563: TPanel
  end
  object P14564: TPanel
  end
  object P14565: TPanel
  end
  object P14566: TPanel
  end
  object P14567: TPanel
  end
  object P14568: TPanel
  end
  object P14569: TPanel
  end
  object P14570: TPanel
  end
  object P14571: TPanel
  end
  object P14572: TPanel
  end
  object P14573: TPanel
  end
  object P14574: TPanel
  end
  object P14575: TPanel
  end
  object P14576: TPanel
  end
  object P14577: TPanel
  end
  object P14578: TPanel
  end
  object P14579: TPanel
  end
  object P14580: TPanel
  end
  object P14581: TPanel
  end
  object P14582: TPanel
  end
  object P14583: TPanel
  end
  object P14584: TPanel
  end
  object P14585: TPanel
  end
  object P14586: TPanel
  end
  object P14587: TPanel
  end
  object P14588: TPanel
  end
  object P14589: TPanel
  end
  object P14590: TPanel
  end
  object P14591: TPanel
  end
  object P14592: TPanel
  end
  object P14593: TPanel
  end
  object P14594: TPanel
  end
  object P14595: TPanel
  end
  object P14596: TPanel
  end
  object P14597: TPanel
  end
  object P14598: TPanel
  end
  object P14599: TPanel
  end
  object P14600: TPanel
  end
  object P14601: TPanel
  end
  object P14602: TPanel
  end
  object P14603: TPanel
  end
  object P14604: TPanel
  end
  object P14605: TPanel
  end
  object P14606: TPanel
  end
  object P14607: TPanel
  end
  object P14608: TPanel
  end
  object P14609: TPanel
  end
  object P14610: TPanel
  end
  object P14611: TPanel
  end
  object P14612: TPanel
  end
  object P14613: TPanel
  end
  object P14614: TPanel
  end
  object P14615: TPanel
  end
  object P14616: TPanel
  end
  object P14617: TPanel
  end
  object P14618: TPanel
  end
  object P14619: TPanel
  end
  object P14620: TPanel
  end
  object P14621: TPanel
  end
  object P14622: TPanel
  end
  object P14623: TPanel
  end
  object P14624: TPanel
  end
  object P14625: TPanel
  end
  object P14626: TPanel
  end
  object P14627: TPanel
  end
  object P14628: TPanel
  end
  object P14629: TPanel
  end
  object P14630: TPanel
  end
  object P14631: TPanel
  end
  object P14632: TPanel
  end
  object P14633: TPanel
  end
  object P14634: TPanel
  end
  object P14635: TPanel
  end
  object P14636: TPanel
  end
  object P14637: TPanel
  end
  object P14638: TPanel
  end
  object P14639: TPanel
  end
  object P14640: TPanel
  end
  object P14641: TPanel
  end
  object P14642: TPanel
  end
  object P14643: TPanel
  end
  object P14644: TPanel
  end
  object P14645: TPanel
  end
  object P14646: TPanel
  end
  object P14647: TPanel
  end
  object P14648: TPanel
  end
  object P14649: TPanel
  end
  object P14650: TPanel
  end
  object P14651: TPanel
  end
  object P14652: TPanel
  end
  object P14653: TPanel
  end
  object P14654: TPanel
  end
  object P14655: TPanel
  end
  object P14656: TPanel
  end
  object P14657: TPanel
  end
  object P14658: TPanel
  end
  object P14659: TPanel
  end
  object P14660: TPanel
  end
  object P14661: TPanel
  end
  object P14662: TPanel
  end
  object P14663: TPanel
  end
  object P14664: TPanel
  end
  object P14665: TPanel
  end
  object P14666: TPanel
  end
  object P14667: TPanel
  end
  object P14668: TPanel
  end
  object P14669: TPanel
  end
  object P14670: TPanel
  end
  object P14671: TPanel
  end
  object P14672: TPanel
  end
  object P14673: TPanel
  end
  object P14674: TPanel
  end
  object P14675: TPanel
  end
  object P14676: TPanel
  end
  object P14677: TPanel
  end
  object P14678: TPanel
  end
  object P14679: TPanel
  end
  object P14680: TPanel
  end
  object P14681: TPanel
  end
  object P14682: TPanel
  end
  object P14683: TPanel
  end
  object P14684: TPanel
  end
  object P14685: TPanel
  end
  object P14686: TPanel
  end
  object P14687: TPanel
  end
  object P14688: TPanel
  end
  object P14689: TPanel
  end
  object P14690: TPanel
  end
  object P14691: TPanel
  end
  object P14692: TPanel
  end
  object P14693: TPanel
  end
  object P14694: TPanel
  end
  object P14695: TPanel
  end
  object P14696: TPanel
  end
  object P14697: TPanel
  end
  object P14698: TPanel
  end
  object P14699: TPanel
  end
  object P14700: TPanel
  end
  object P14701: TPanel
  end
  object P14702: TPanel
  end
  object P14703: TPanel
  end
  object P14704: TPanel
  end
  object P14705: TPanel
  end
  object P14706: TPanel
  end
  object P14707: TPanel
  end
  object P14708: TPanel
  end
  object P14709: TPanel
  end
  object P14710: TPanel
  end
  object P14711: TPanel
  end
  object P14712: TPanel
  end
  object P14713: TPanel
  end
  object P14714: TPanel
  end
  object P14715: TPanel
  end
  object P14716: TPanel
  end
  object P14717: TPanel
  end
  object P14718: TPanel
  end
  object P14719: TPanel
  end
  object P14720: TPanel
  end
  object P14721: TPanel
  end
  object P14722: TPanel
  end
  object P14723: TPanel
  end
  object P14724: TPanel
  end
  object P14725: TPanel
  end
  object P14726: TPanel
  end
  object P14727: TPanel
  end
  object P14728: TPanel
  end
  object P14729: TPanel
  end
  object P14730: TPanel
  end
  object P14731: TPanel
  end
  object P14732: TPanel
  end
  object P14733: TPanel
  end
  object P14734: TPanel
  end
  object P14735: TPanel
  end
  object P14736: TPanel
  end
  object P14737: TPanel
  end
  object P14738: TPanel
  end
  object P14739: TPanel
  end
  object P14740: TPanel
  end
  object P14741: TPanel
  end
  object P14742: TPanel
  end
  object P14743: TPanel
  end
  object P14744: TPanel
  end
  object P14745: TPanel
  end
  object P14746: TPanel
  end
  object P14747: TPanel
  end
  object P14748: TPanel
  end
  object P14749: TPanel
  end
  object P14750: TPanel
  end
  object P14751: TPanel
  end
  object P14752: TPanel
  end
  object P14753: TPanel
  end
  object P14754: TPanel
  end
  object P14755: TPanel
  end
  object P14756: TPanel
  end
  object P14757: TPanel
  end
  object P14758: TPanel
  end
  object P14759: TPanel
  end
  object P14760: TPanel
  end
  object P14761: TPanel
  end
  object P14762: TPanel
  end
  object P14763: TPanel
  end
  object P14764: TPanel
  end
  object P14765: TPanel
  end
  object P14766: TPanel
  end
  object P14767: TPanel
  end
  object P14768: TPanel
  end
  object P14769: TPanel
  end
  object P14770: TPanel
  end
  object P14771: TPanel
  end
  object P14772: TPanel
  end
  object P14773: TPanel
  end
  object P14774: TPanel
  end
  object P14775: TPanel
  end
  object P14776: TPanel
  end
  object P14777: TPanel
  end
  object P14778: TPanel
  end
  object P14779: TPanel
  end
  object P14780: TPanel
  end
  object P14781: TPanel
  end
  object P14782: TPanel
  end
  object P14783: TPanel
  end
  object P14784: TPanel
  end
  object P14785: TPanel
  end
  object P14786: TPanel
  end
  object P14787: TPanel
  end
  object P14788: TPanel
  end
  object P14789: TPanel
  end
  object P14790: TPanel
  end
  object P14791: TPanel
  end
  object P14792: TPanel
  end
  object P14793: TPanel
  end
  object P14794: TPanel
  end
  object P14795: TPanel
  end
  object P14796: TPanel
  end
  object P14797: TPanel
  end
  object P14798: TPanel
  end
  object P14799: TPanel
  end
  object P14800: TPanel
  end
  object P14801: TPanel
  end
  object P14802: TPanel
  end
  object P14803: TPanel
  end
  object P14804: TPanel
  end
  object P14805: TPanel
  end
  object P14806: TPanel
  end
  object P14807: TPanel
  end
  object P14808: TPanel
  end
  object P14809: TPanel
  end
  object P14810: TPanel
  end
  object P14811: TPanel
  end
  object P14812: TPanel
  end
  object P14813: TPanel
  end
  object P14814: TPanel
  end
  object P14815: TPanel
  end
  object P14816: TPanel
  end
  object P14817: TPanel
  end
  object P14818: TPanel
  end
  object P14819: TPanel
  end
  object P14820: TPanel
  end
  object P14821: TPanel
  end
  object P14822: TPanel
  end
  object P14823: TPanel
  end
  object P14824: TPanel
  end
  object P14825: TPanel
  end
  object P14826: TPanel
  end
  object P14827: TPanel
  end
  object P14828: TPanel
  end
  object P14829: TPanel
  end
  object P14830: TPanel
  end
  object P14831: TPanel
  end
  object P14832: TPanel
  end
  object P14833: TPanel
  end
  object P14834: TPanel
  end
  object P14835: TPanel
  end
  object P14836: TPanel
  end
  object P14837: TPanel
  end
  object P14838: TPanel
  end
  object P14839: TPanel
  end
  object P14840: TPanel
  end
  object P14841: TPanel
  end
  object P14842: TPanel
  end
  object P14843: TPanel
  end
  object P14844: TPanel
  end
  object P14845: TPanel
  end
  object P14846: TPanel
  end
  object P14847: TPanel
  end
  object P14848: TPanel
  end
  object P14849: TPanel
  end
  object P14850: TPanel
  end
  object P14851: TPanel
  end
  object P14852: TPanel
  end
  object P14853: TPanel
  end
  object P14854: TPanel
  end
  object P14855: TPanel
  end
  object P14856: TPanel
  end
  object P14857: TPanel
  end
  object P14858: TPanel
  end
  object P14859: TPanel
  end
  object P14860: TPanel
  end
  object P14861: TPanel
  end
  object P14862: TPanel
  end
  object P14863: TPanel
  end
  object P14864: TPanel
  end
  object P14865: TPanel
  end
  object P14866: TPanel
  end
  object P14867: TPanel
  end
  object P14868: TPanel
  end
  object P14869: TPanel
  end
  object P14870: TPanel
  end
  object P14871: TPanel
  end
  object P14872: TPanel
  end
  object P14873: TPanel
  end
  object P14874: TPanel
  end
  object P14875: TPanel
  end
  object P14876: TPanel
  end
  object P14877: TPanel
  end
  object P14878: TPanel
  end
  object P14879: TPanel
  end
  object P14880: TPanel
  end
  object P14881: TPanel
  end
  object P14882: TPanel
  end
  object P14883: TPanel
  end
  object P14884: TPanel
  end
  object P14885: TPanel
  end
  object P14886: TPanel
  end
  object P14887: TPanel
  end
  object P14888: TPanel
  end
  object P14889: TPanel
  end
  object P14890: TPanel
  end
  object P14891: TPanel
  end
  object P14892: TPanel
  end
  object P14893: TPanel
  end
  object P14894: TPanel
  end
  object P14895: TPanel
  end
  object P14896: TPanel
  end
  object P14897: TPanel
  end
  object P14898: TPanel
  end
  object P14899: TPanel
  end
  object P14900: TPanel
  end
  object P14901: TPanel
  end
  object P14902: TPanel
  end
  object P14903: TPanel
  end
  object P14904: TPanel
  end
  object P14905: TPanel
  end
  object P14906: TPanel
  end
  object P14907: TPanel
  end
  object P14908: TPanel
  end
  object P14909: TPanel
  end
  object P14910: TPanel
  end
  object P14911: TPanel
  end
  object P14912: TPanel
  end
  object P14913: TPanel
  end
  object P14914: TPanel
  end
  object P14915: TPanel
  end
  object P14916: TPanel
  end
  object P14917: TPanel
  end
  object P14918: TPanel
  end
  object P14919: TPanel
  end
  object P14920: TPanel
  end
  object P14921: TPanel
  end
  object P14922: TPanel
  end
  object P14923: TPanel
  end
  object P14924: TPanel
  end
  object P14925: TPanel
  end
  object P14926: TPanel
  end
  object P14927: TPanel
  end
  object P14928: TPanel
  end
  object P14929: TPanel
  end
  object P14930: TPanel
  end
  object P14931: TPanel
  end
  object P14932: TPanel
  end
  object P14933: TPanel
  end
  object P14934: TPanel
  end
  object P14935: TPanel
  end
  object P14936: TPanel
  end
  object P14937: TPanel
  end
  object P14938: TPanel
  end
  object P14939: TPanel
  end
  object P14940: TPanel
  end
  object P14941: TPanel
  end
  object P14942: TPanel
  end
  object P14943: TPanel
  end
  object P14944: TPanel
  end
  object P14945: TPanel
  end
  object P14946: TPanel
  end
  object P14947: TPanel
  end
  object P14948: TPanel
  end
  object P14949: TPanel
  end
  object P14950: TPanel
  end
  object P14951: TPanel
  end
  object P14952: TPanel
  end
  object P14953: TPanel
  end
  object P14954: TPanel
  end
  object P14955: TPanel
  end
  object P14956: TPanel
  end
  object P14957: TPanel
  end
  object P14958: TPanel
  end
  object P14959: TPanel
  end
  object P14960: TPanel
  end
  object P14961: TPanel
  end
  object P14962: TPanel
  end
  object P14963: TPanel
  end
  object P14964: TPanel
  end
  object P14965: TPanel
  end
  object P14966: TPanel
  end
  object P14967: TPanel
  end
  object P14968: TPanel
  end
  object P14969: TPanel
  end
  object P14970: TPanel
  end
  object P14971: TPanel
  end
  object P14972: TPanel
  end
  object P14973: TPanel
  end
  object P14974: TPanel
  end
  object P14975: TPanel
  end
  object P14976: TPanel
  end
  object P14977: TPanel
  end
  object P14978: TPanel
  end
  object P14979: TPanel
  end
  object P14980: TPanel
  end
  object P14981: TPanel
  end
  object P14982: TPanel
  end
  object P14983: TPanel
  end
  object P14984: TPanel
  end
  object P14985: TPanel
  end
  object P14986: TPanel
  end
  object P14987: TPanel
  end
  object P14988: TPanel
  end
  object P14989: TPanel
  end
  object P14990: TPanel
  end
  object P14991: TPanel
  end
  object P14992: TPanel
  end
  object P14993: TPanel
  end
  object P14994: TPanel
  end
  object P14995: TPanel
  end
  object P14996: TPanel
  end
  object P14997: TPanel
  end
  object P14998: TPanel
  end
  object P14999: TPanel
  end
  object P15000: TPanel
  end
  object P15001: TPanel
  end
  object P15002: TPanel
  end
  object P15003: TPanel
  end
  object P15004: TPanel
  end
  object P15005: TPanel
  end
  object P15006: TPanel
  end
  object P15007: TPanel
  end
  object P15008: TPanel
  end
  object P15009: TPanel
  end
  object P15010: TPanel
  end
  object P15011: TPanel
  end
  object P15012: TPanel
  end
  object P15013: TPanel
  end
  object P15014: TPanel
  end
  object P15015: TPanel
  end
  object P15016: TPanel
  end
  object P15017: TPanel
  end
  object P15018: TPanel
  end
  object P15019: TPanel
  end
  object P15020: TPanel
  end
  object P15021: TPanel
  end
  object P15022: TPanel
  end
  object P15023: TPanel
  end
  object P15024: TPanel
  end
  object P15025: TPanel
  end
  object P15026: TPanel
  end
  object P15027: TPanel
  end
  object P15028: TPanel
  end
  object P15029: TPanel
  end
  object P15030: TPanel
  end
  object P15031: TPanel
  end
  object P15032: TPanel
  end
  object P15033: TPanel
  end
  object P15034: TPanel
  end
  object P15035: TPanel
  end
  object P15036: TPanel
  end
  object P15037: TPanel
  end
  object P15038: TPanel
  end
  object P15039: TPanel
  end
  object P15040: TPanel
  end
  object P15041: TPanel
  end
  object P15042: TPanel
  end
  object P15043: TPanel
  end
  object P15044: TPanel
  end
  object P15045: TPanel
  end
  object P15046: TPanel
  end
  object P15047: TPanel
  end
  object P15048: TPanel
  end
  object P15049: TPanel
  end
  object P15050: TPanel
  end
  object P15051: TPanel
  end
  object P15052: TPanel
  end
  object P15053: TPanel
  end
  object P15054: TPanel
  end
  object P15055: TPanel
  end
  object P15056: TPanel
  end
  object P15057: TPanel
  end
  object P15058: TPanel
  end
  object P15059: TPanel
  end
  object P15060: TPanel
  end
  object P15061: TPanel
  end
  object P15062: TPanel
  end
  object P15063: TPanel
  end
  object P15064: TPanel
  end
  object P15065: TPanel
  end
  object P15066: TPanel
  end
  object P15067: TPanel
  end
  object P15068: TPanel
  end
  object P15069: TPanel
  end
  object P15070: TPanel
  end
  object P15071: TPanel
  end
  object P15072: TPanel
  end
  object P15073: TPanel
  end
  object P15074: TPanel
  end
  object P15075: TPanel
  end
  object P15076: TPanel
  end
  object P15077: TPanel
  end
  object P15078: TPanel
  end
  object P15079: TPanel
  end
  object P15080: TPanel
  end
  object P15081: TPanel
  end
  object P15082: TPanel
  end
  object P15083: TPanel
  end
  object P15084: TPanel
  end
  object P15085: TPanel
  end
  object P15086: TPanel
  end
  object P15087: TPanel
  end
  object P15088: TPanel
  end
  object P15089: TPanel
  end
  object P15090: TPanel
  end
  object P15091: TPanel
  end
  object P15092: TPanel
  end
  object P15093: TPanel
  end
  object P15094: TPanel
  end
  object P15095: TPanel
  end
  object P15096: TPanel
  end
  object P15097: TPanel
  end
  object P15098: TPanel
  end
  object P15099: TPanel
  end
  object P15100: TPanel
  end
  object P15101: TPanel
  end
  object P15102: TPanel
  end
  object P15103: TPanel
  end
  object P15104: TPanel
  end
  object P15105: TPanel
  end
  object P15106: TPanel
  end
  object P15107: TPanel
  end
  object P15108: TPanel
  end
  object P15109: TPanel
  end
  object P15110: TPanel
  end
  object P15111: TPanel
  end
  object P15112: TPanel
  end
  object P15113: TPanel
  end
  object P15114: TPanel
  end
  object P15115: TPanel
  end
  object P15116: TPanel
  end
  object P15117: TPanel
  end
  object P15118: TPanel
  end
  object P15119: TPanel
  end
  object P15120: TPanel
  end
  object P15121: TPanel
  end
  object P15122: TPanel
  end
  object P15123: TPanel
  end
  object P15124: TPanel
  end
  object P15125: TPanel
  end
  object P15126: TPanel
  end
  object P15127: TPanel
  end
  object P15128: TPanel
  end
  object P15129: TPanel
  end
  object P15130: TPanel
  end
  object P15131: TPanel
  end
  object P15132: TPanel
  end
  object P15133: TPanel
  end
  object P15134: TPanel
  end
  object P15135: TPanel
  end
  object P15136: TPanel
  end
  object P15137: TPanel
  end
  object P15138: TPanel
  end
  object P15139: TPanel
  end
  object P15140: TPanel
  end
  object P15141: TPanel
  end
  object P15142: TPanel
  end
  object P15143: TPanel
  end
  object P15144: TPanel
  end
  object P15145: TPanel
  end
  object P15146: TPanel
  end
  object P15147: TPanel
  end
  object P15148: TPanel
  end
  object P15149: TPanel
  end
  object P15150: TPanel
  end
  object P15151: TPanel
  end
  object P15152: TPanel
  end
  object P15153: TPanel
  end
  object P15154: TPanel
  end
  object P15155: TPanel
  end
  object P15156: TPanel
  end
  object P15157: TPanel
  end
  object P15158: TPanel
  end
  object P15159: TPanel
  end
  object P15160: TPanel
  end
  object P15161: TPanel
  end
  object P15162: TPanel
  end
  object P15163: TPanel
  end
  object P15164: TPanel
  end
  object P15165: TPanel
  end
  object P15166: TPanel
  end
  object P15167: TPanel
  end
  object P15168: TPanel
  end
  object P15169: TPanel
  end
  object P15170: TPanel
  end
  object P15171: TPanel
  end
  object P15172: TPanel
  end
  object P15173: TPanel
  end
  object P15174: TPanel
  end
  object P15175: TPanel
  end
  object P15176: TPanel
  end
  object P15177: TPanel
  end
  object P15178: TPanel
  end
  object P15179: TPanel
  end
  object P15180: TPanel
  end
  object P15181: TPanel
  end
  object P15182: TPanel
  end
  object P15183: TPanel
  end
  object P15184: TPanel
  end
  object P15185: TPanel
  end
  object P15186: TPanel
  end
  object P15187: TPanel
  end
  object P15188: TPanel
  end
  object P15189: TPanel
  end
  object P15190: TPanel
  end
  object P15191: TPanel
  end
  object P15192: TPanel
  end
  object P15193: TPanel
  end
  object P15194: TPanel
  end
  object P15195: TPanel
  end
  object P15196: TPanel
  end
  object P15197: TPanel
  end
  object P15198: TPanel
  end
  object P15199: TPanel
  end
  object P15200: TPanel
  end
  object P15201: TPanel
  end
  object P15202: TPanel
  end
  object P15203: TPanel
  end
  object P15204: TPanel
  end
  object P15205: TPanel
  end
  object P15206: TPanel
  end
  object P15207: TPanel
  end
  object P15208: TPanel
  end
  object P15209: TPanel
  end
  object P15210: TPanel
  end
  object P15211: TPanel
  end
  object P15212: TPanel
  end
  object P15213: TPanel
  end
  object P15214: TPanel
  end
  object P15215: TPanel
  end
  object P15216: TPanel
  end
  object P15217: TPanel
  end
  object P15218: TPanel
  end
  object P15219: TPanel
  end
  object P15220: TPanel
  end
  object P15221: TPanel
  end
  object P15222: TPanel
  end
  object P15223: TPanel
  end
  object P15224: TPanel
  end
  object P15225: TPanel
  end
  object P15226: TPanel
  end
  object P15227: TPanel
  end
  object P15228: TPanel
  end
  object P15229: TPanel
  end
  object P15230: TPanel
  end
  object P15231: TPanel
  end
  object P15232: TPanel
  end
  object P15233: TPanel
  end
  object P15234: TPanel
  end
  object P15235: TPanel
  end
  object P15236: TPanel
  end
  object P15237: TPanel
  end
  object P15238: TPanel
  end
  object P15239: TPanel
  end
  object P15240: TPanel
  end
  object P15241: TPanel
  end
  object P15242: TPanel
  end
  object P15243: TPanel
  end
  object P15244: TPanel
  end
  object P15245: TPanel
  end
  object P15246: TPanel
  end
  object P15247: TPanel
  end
  object P15248: TPanel
  end
  object P15249: TPanel
  end
  object P15250: TPanel
  end
  object P15251: TPanel
  end
  object P15252: TPanel
  end
  object P15253: TPanel
  end
  object P15254: TPanel
  end
  object P15255: TPanel
  end
  object P15256: TPanel
  end
  object P15257: TPanel
  end
  object P15258: TPanel
  end
  object P15259: TPanel
  end
  object P15260: TPanel
  end
  object P15261: TPanel
  end
  object P15262: TPanel
  end
  object P15263: TPanel
  end
  object P15264: TPanel
  end
  object P15265: TPanel
  end
  object P15266: TPanel
  end
  object P15267: TPanel
  end
  object P15268: TPanel
  end
  object P15269: TPanel
  end
  object P15270: TPanel
  end
  object P15271: TPanel
  end
  object P15272: TPanel
  end
  object P15273: TPanel
  end
  object P15274: TPanel
  end
  object P15275: TPanel
  end
  object P15276: TPanel
  end
  object P15277: TPanel
  end
  object P15278: TPanel
  end
  object P15279: TPanel
  end
  object P15280: TPanel
  end
  object P15281: TPanel
  end
  object P15282: TPanel
  end
  object P15283: TPanel
  end
  object P15284: TPanel
  end
  object P15285: TPanel
  end
  object P15286: TPanel
  end
  object P15287: TPanel
  end
  object P15288: TPanel
  end
  object P15289: TPanel
  end
  object P15290: TPanel
  end
  object P15291: TPanel
  end
  object P15292: TPanel
  end
  object P15293: TPanel
  end
  object P15294: TPanel
  end
  object P15295: TPanel
  end
  object P15296: TPanel
  end
  object P15297: TPanel
  end
  object P15298: TPanel
  end
  object P15299: TPanel
  end
  object P15300: TPanel
  end
  object P15301: TPanel
  end
  object P15302: TPanel
  end
  object P15303: TPanel
  end
  object P15304: TPanel
  end
  object P15305: TPanel
  end
  object P15306: TPanel
  end
  object P15307: TPanel
  end
  object P15308: TPanel
  end
  object P15309: TPanel
  end
  object P15310: TPanel
  end
  object P15311: TPanel
  end
  object P15312: TPanel
  end
  object P15313: TPanel
  end
  object P15314: TPanel
  end
  object P15315: TPanel
  end
  object P15316: TPanel
  end
  object P15317: TPanel
  end
  object P15318: TPanel
  end
  object P15319: TPanel
  end
  object P15320: TPanel
  end
  object P15321: TPanel
  end
  object P15322: TPanel
  end
  object P15323: TPanel
  end
  object P15324: TPanel
  end
  object P15325: TPanel
  end
  object P15326: TPanel
  end
  object P15327: TPanel
  end
  object P15328: TPanel
  end
  object P15329: TPanel
  end
  object P15330: TPanel
  end
  object P15331: TPanel
  end
  object P15332: TPanel
  end
  object P15333: TPanel
  end
  object P15334: TPanel
  end
  object P15335: TPanel
  end
  object P15336: TPanel
  end
  object P15337: TPanel
  end
  object P15338: TPanel
  end
  object P15339: TPanel
  end
  object P15340: TPanel
  end
  object P15341: TPanel
  end
  object P15342: TPanel
  end
  object P15343: TPanel
  end
  object P15344: TPanel
  end
  object P15345: TPanel
  end
  object P15346: TPanel
  end
  object P15347: TPanel
  end
  object P15348: TPanel
  end
  object P15349: TPanel
  end
  object P15350: TPanel
  end
  object P15351: TPanel
  end
  object P15352: TPanel
  end
  object P15353: TPanel
  end
  object P15354: TPanel
  end
  object P15355: TPanel
  end
  object P15356: TPanel
  end
  object P15357: TPanel
  end
  object P15358: TPanel
  end
  object P15359: TPanel
  end
  object P15360: TPanel
  end
  object P15361: TPanel
  end
  object P15362: TPanel
  end
  object P15363: TPanel
  end
  object P15364: TPanel
  end
  object P15365: TPanel
  end
  object P15366: TPanel
  end
  object P15367: TPanel
  end
  object P15368: TPanel
  end
  object P15369: TPanel
  end
  object P15370: TPanel
  end
  object P15371: TPanel
  end
  object P15372: TPanel
  end
  object P15373: TPanel
  end
  object P15374: TPanel
  end
  object P15375: TPanel
  end
  object P15376: TPanel
  end
  object P15377: TPanel
  end
  object P15378: TPanel
  end
  object P15379: TPanel
  end
  object P15380: TPanel
  end
  object P15381: TPanel
  end
  object P15382: TPanel
  end
  object P15383: TPanel
  end
  object P15384: TPanel
  end
  object P15385: TPanel
  end
  object P15386: TPanel
  end
  object P15387: TPanel
  end
  object P15388: TPanel
  end
  object P15389: TPanel
  end
  object P15390: TPanel
  end
  object P15391: TPanel
  end
  object P15392: TPanel
  end
  object P15393: TPanel
  end
  object P15394: TPanel
  end
  object P15395: TPanel
  end
  object P15396: TPanel
  end
  object P15397: TPanel
  end
  object P15398: TPanel
  end
  object P15399: TPanel
  end
  object P15400: TPanel
  end
  object P15401: TPanel
  end
  object P15402: TPanel
  end
  object P15403: TPanel
  end
  object P15404: TPanel
  end
  object P15405: TPanel
  end
  object P15406: TPanel
  end
  object P15407: TPanel
  end
  object P15408: TPanel
  end
  object P15409: TPanel
  end
  object P15410: TPanel
  end
  object P15411: TPanel
  end
  object P15412: TPanel
  end
  object P15413: TPanel
  end
  object P15414: TPanel
  end
  object P15415: TPanel
  end
  object P15416: TPanel
  end
  object P15417: TPanel
  end
  object P15418: TPanel
  end
  object P15419: TPanel
  end
  object P15420: TPanel
  end
  object P15421: TPanel
  end
  object P15422: TPanel
  end
  object P15423: TPanel
  end
  object P15424: TPanel
  end
  object P15425: TPanel
  end
  object P15426: TPanel
  end
  object P15427: TPanel
  end
  object P15428: TPanel
  end
  object P15429: TPanel
  end
  object P15430: TPanel
  end
  object P15431: TPanel
  end
  object P15432: TPanel
  end
  object P15433: TPanel
  end
  object P15434: TPanel
  end
  object P15435: TPanel
  end
  object P15436: TPanel
  end
  object P15437: TPanel
  end
  object P15438: TPanel
  end
  object P15439: TPanel
  end
  object P15440: TPanel
  end
  object P15441: TPanel
  end
  object P15442: TPanel
  end
  object P15443: TPanel
  end
  object P15444: TPanel
  end
  object P15445: TPanel
  end
  object P15446: TPanel
  end
  object P15447: TPanel
  end
  object P15448: TPanel
  end
  object P15449: TPanel
  end
  object P15450: TPanel
  end
  object P15451: TPanel
  end
  object P15452: TPanel
  end
  object P15453: TPanel
  end
  object P15454: TPanel
  end
  object P15455: TPanel
  end
  object P15456: TPanel
  end
  object P15457: TPanel
  end
  object P15458: TPanel
  end
  object P15459: TPanel
  end
  object P15460: TPanel
  end
  object P15461: TPanel
  end
  object P15462: TPanel
  end
  object P15463: TPanel
  end
  object P15464: TPanel
  end
  object P15465: TPanel
  end
  object P15466: TPanel
  end
  object P15467: TPanel
  end
  object P15468: TPanel
  end
  object P15469: TPanel
  end
  object P15470: TPanel
  end
  object P15471: TPanel
  end
  object P15472: TPanel
  end
  object P15473: TPanel
  end
  object P15474: TPanel
  end
  object P15475: TPanel
  end
  object P15476: TPanel
  end
  object P15477: TPanel
  end
  object P15478: TPanel
  end
  object P15479: TPanel
  end
  object P15480: TPanel
  end
  object P15481: TPanel
  end
  object P15482: TPanel
  end
  object P15483: TPanel
  end
  object P15484: TPanel
  end
  object P15485: TPanel
  end
  object P15486: TPanel
  end
  object P15487: TPanel
  end
  object P15488: TPanel
  end
  object P15489: TPanel
  end
  object P15490: TPanel
  end
  object P15491: TPanel
  end
  object P15492: TPanel
  end
  object P15493: TPanel
  end
  object P15494: TPanel
  end
  object P15495: TPanel
  end
  object P15496: TPanel
  end
  object P15497: TPanel
  end
  object P15498: TPanel
  end
  object P15499: TPanel
  end
  object P15500: TPanel
  end
  object P15501: TPanel
  end
  object P15502: TPanel
  end
  object P15503: TPanel
  end
  object P15504: TPanel
  end
  object P15505: TPanel
  end
  object P15506: TPanel
  end
  object P15507: TPanel
  end
  object P15508: TPanel
  end
  object P15509: TPanel
  end
  object P15510: TPanel
  end
  object P15511: TPanel
  end
  object P15512: TPanel
  end
  object P15513: TPanel
  end
  object P15514: TPanel
  end
  object P15515: TPanel
  end
  object P15516: TPanel
  end
  object P15517: TPanel
  end
  object P15518: TPanel
  end
  object P15519: TPanel
  end
  object P15520: TPanel
  end
  object P15521: TPanel
  end
  object P15522: TPanel
  end
  object P15523: TPanel
  end
  object P15524: TPanel
  end
  object P15525: TPanel
  end
  object P15526: TPanel
  end
  object P15527: TPanel
  end
  object P15528: TPanel
  end
  object P15529: TPanel
  end
  object P15530: TPanel
  end
  object P15531: TPanel
  end
  object P15532: TPanel
  end
  object P15533: TPanel
  end
  object P15534: TPanel
  end
  object P15535: TPanel
  end
  object P15536: TPanel
  end
  object P15537: TPanel
  end
  object P15538: TPanel
  end
  object P15539: TPanel
  end
  object P15540: TPanel
  end
  object P15541: TPanel
  end
  object P15542: TPanel
  end
  object P15543: TPanel
  end
  object P15544: TPanel
  end
  object P15545: TPanel
  end
  object P15546: TPanel
  end
  object P15547: TPanel
  end
  object P15548: TPanel
  end
  object P15549: TPanel
  end
  object P15550: TPanel
  end
  object P15551: TPanel
  end
  object P15552: TPanel
  end
  object P15553: TPanel
  end
  object P15554: TPanel
  end
  object P15555: TPanel
  end
  object P15556: TPanel
  end
  object P15557: TPanel
  end
  object P15558: TPanel
  end
  object P15559: TPanel
  end
  object P15560: TPanel
  end
  object P15561: TPanel
  end
  object P15562: TPanel
  end
  object P15563: TPanel
  end
  object P15564: TPanel
  end
  object P15565: TPanel
  end
  object P15566: TPanel
  end
  object P15567: TPanel
  end
  object P15568: TPanel
  end
  object P15569: TPanel
  end
  object P15570: TPanel
  end
  object P15571: TPanel
  end
  object P15572: TPanel
  end
  object P15573: TPanel
  end
  object P15574: TPanel
  end
  object P15575: TPanel
  end
  object P15576: TPanel
  end
  object P15577: TPanel
  end
  object P15578: TPanel
  end
  object P15579: TPanel
  end
  object P15580: TPanel
  end
  object P15581: TPanel
  end
  object P15582: TPanel
  end
  object P15583: TPanel
  end
  object P15584: TPanel
  end
  object P15585: TPanel
  end
  object P15586: TPanel
  end
  object P15587: TPanel
  end
  object P15588: TPanel
  end
  object P15589: TPanel
  end
  object P15590: TPanel
  end
  object P15591: TPanel
  end
  object P15592: TPanel
  end
  object P15593: TPanel
  end
  object P15594: TPanel
  end
  object P15595: TPanel
  end
  object P15596: TPanel
  end
  object P15597: TPanel
  end
  object P15598: TPanel
  end
  object P15599: TPanel
  end
  object P15600: TPanel
  end
  object P15601: TPanel
  end
  object P15602: TPanel
  end
  object P15603: TPanel
  end
  object P15604: TPanel
  end
  object P15605: TPanel
  end
  object P15606: TPanel
  end
  object P15607: TPanel
  end
  object P15608: TPanel
  end
  object P15609: TPanel
  end
  object P15610: TPanel
  end
  object P15611: TPanel
  end
  object P15612: TPanel
  end
  object P15613: TPanel
  end
  object P15614: TPanel
  end
  object P15615: TPanel
  end
  object P15616: TPanel
  end
  object P15617: TPanel
  end
  object P15618: TPanel
  end
  object P15619: TPanel
  end
  object P15620: TPanel
  end
  object P15621: TPanel
  end
  object P15622: TPanel
  end
  object P15623: TPanel
  end
  object P15624: TPanel
  end
  object P15625: TPanel
  end
  object P15626: TPanel
  end
  object P15627: TPanel
  end
  object P15628: TPanel
  end
  object P15629: TPanel
  end
  object P15630: TPanel
  end
  object P15631: TPanel
  end
  object P15632: TPanel
  end
  object P15633: TPanel
  end
  object P15634: TPanel
  end
  object P15635: TPanel
  end
  object P15636: TPanel
  end
  object P15637: TPanel
  end
  object P15638: TPanel
  end
  object P15639: TPanel
  end
  object P15640: TPanel
  end
  object P15641: TPanel
  end
  object P15642: TPanel
  end
  object P15643: TPanel
  end
  object P15644: TPanel
  end
  object P15645: TPanel
  end
  object P15646: TPanel
  end
  object P15647: TPanel
  end
  object P15648: TPanel
  end
  object P15649: TPanel
  end
  object P15650: TPanel
  end
  object P15651: TPanel
  end
  object P15652: TPanel
  end
  object P15653: TPanel
  end
  object P15654: TPanel
  end
  object P15655: TPanel
  end
  object P15656: TPanel
  end
  object P15657: TPanel
  end
  object P15658: TPanel
  end
  object P15659: TPanel
  end
  object P15660: TPanel
  end
  object P15661: TPanel
  end
  object P15662: TPanel
  end
  object P15663: TPanel
  end
  object P15664: TPanel
  end
  object P15665: TPanel
  end
  object P15666: TPanel
  end
  object P15667: TPanel
  end
  object P15668: TPanel
  end
  object P15669: TPanel
  end
  object P15670: TPanel
  end
  object P15671: TPanel
  end
  object P15672: TPanel
  end
  object P15673: TPanel
  end
  object P15674: TPanel
  end
  object P15675: TPanel
  end
  object P15676: TPanel
  end
  object P15677: TPanel
  end
  object P15678: TPanel
  end
  object P15679: TPanel
  end
  object P15680: TPanel
  end
  object P15681: TPanel
  end
  object P15682: TPanel
  end
  object P15683: TPanel
  end
  object P15684: TPanel
  end
  object P15685: TPanel
  end
  object P15686: TPanel
  end
  object P15687: TPanel
  end
  object P15688: TPanel
  end
  object P15689: TPanel
  end
  object P15690: TPanel
  end
  object P15691: TPanel
  end
  object P15692: TPanel
  end
  object P15693: TPanel
  end
  object P15694: TPanel
  end
  object P15695: TPanel
  end
  object P15696: TPanel
  end
  object P15697: TPanel
  end
  object P15698: TPanel
  end
  object P15699: TPanel
  end
  object P15700: TPanel
  end
  object P15701: TPanel
  end
  object P15702: TPanel
  end
  object P15703: TPanel
  end
  object P15704: TPanel
  end
  object P15705: TPanel
  end
  object P15706: TPanel
  end
  object P15707: TPanel
  end
  object P15708: TPanel
  end
  object P15709: TPanel
  end
  object P15710: TPanel
  end
  object P15711: TPanel
  end
  object P15712: TPanel
  end
  object P15713: TPanel
  end
  object P15714: TPanel
  end
  object P15715: TPanel
  end
  object P15716: TPanel
  end
  object P15717: TPanel
  end
  object P15718: TPanel
  end
  object P15719: TPanel
  end
  object P15720: TPanel
  end
  object P15721: TPanel
  end
  object P15722: TPanel
  end
  object P15723: TPanel
  end
  object P15724: TPanel
  end
  object P15725: TPanel
  end
  object P15726: TPanel
  end
  object P15727: TPanel
  end
  object P15728: TPanel
  end
  object P15729: TPanel
  end
  object P15730: TPanel
  end
  object P15731: TPanel
  end
  object P15732: TPanel
  end
  object P15733: TPanel
  end
  object P15734: TPanel
  end
  object P15735: TPanel
  end
  object P15736: TPanel
  end
  object P15737: TPanel
  end
  object P15738: TPanel
  end
  object P15739: TPanel
  end
  object P15740: TPanel
  end
  object P15741: TPanel
  end
  object P15742: TPanel
  end
  object P15743: TPanel
  end
  object P15744: TPanel
  end
  object P15745: TPanel
  end
  object P15746: TPanel
  end
  object P15747: TPanel
  end
  object P15748: TPanel
  end
  object P15749: TPanel
  end
  object P15750: TPanel
  end
  object P15751: TPanel
  end
  object P15752: TPanel
  end
  object P15753: TPanel
  end
  object P15754: TPanel
  end
  object P15755: TPanel
  end
  object P15756: TPanel
  end
  object P15757: TPanel
  end
  object P15758: TPanel
  end
  object P15759: TPanel
  end
  object P15760: TPanel
  end
  object P15761: TPanel
  end
  object P15762: TPanel
  end
  object P15763: TPanel
  end
  object P15764: TPanel
  end
  object P15765: TPanel
  end
  object P15766: TPanel
  end
  object P15767: TPanel
  end
  object P15768: TPanel
  end
  object P15769: TPanel
  end
  object P15770: TPanel
  end
  object P15771: TPanel
  end
  object P15772: TPanel
  end
  object P15773: TPanel
  end
  object P15774: TPanel
  end
  object P15775: TPanel
  end
  object P15776: TPanel
  end
  object P15777: TPanel
  end
  object P15778: TPanel
  end
  object P15779: TPanel
  end
  object P15780: TPanel
  end
  object P15781: TPanel
  end
  object P15782: TPanel
  end
  object P15783: TPanel
  end
  object P15784: TPanel
  end
  object P15785: TPanel
  end
  object P15786: TPanel
  end
  object P15787: TPanel
  end
  object P15788: TPanel
  end
  object P15789: TPanel
  end
  object P15790: TPanel
  end
  object P15791: TPanel
  end
  object P15792: TPanel
  end
  object P15793: TPanel
  end
  object P15794: TPanel
  end
  object P15795: TPanel
  end
  object P15796: TPanel
  end
  object P15797: TPanel
  end
  object P15798: TPanel
  end
  object P15799: TPanel
  end
  object P15800: TPanel
  end
  object P15801: TPanel
  end
  object P15802: TPanel
  end
  object P15803: TPanel
  end
  object P15804: TPanel
  end
  object P15805: TPanel
  end
  object P15806: TPanel
  end
  object P15807: TPanel
  end
  object P15808: TPanel
  end
  object P15809: TPanel
  end
  object P15810: TPanel
  end
  object P15811: TPanel
  end
  object P15812: TPanel
  end
  object P15813: TPanel
  end
  object P15814: TPanel
  end
  object P15815: TPanel
  end
  object P15816: TPanel
  end
  object P15817: TPanel
  end
  object P15818: TPanel
  end
  object P15819: TPanel
  end
  object P15820: TPanel
  end
  object P15821: TPanel
  end
  object P15822: TPanel
  end
  object P15823: TPanel
  end
  object P15824: TPanel
  end
  object P15825: TPanel
  end
  object P15826: TPanel
  end
  object P15827: TPanel
  end
  object P15828: TPanel
  end
  object P15829: TPanel
  end
  object P15830: TPanel
  end
  object P15831: TPanel
  end
  object P15832: TPanel
  end
  object P15833: TPanel
  end
  object P15834: TPanel
  end
  object P15835: TPanel
  end
  object P15836: TPanel
  end
  object P15837: TPanel
  end
  object P15838: TPanel
  end
  object P15839: TPanel
  end
  object P15840: TPanel
  end
  object P15841: TPanel
  end
  object P15842: TPanel
  end
  object P15843: TPanel
  end
  object P15844: TPanel
  end
  object P15845: TPanel
  end
  object P15846: TPanel
  end
  object P15847: TPanel
  end
  object P15848: TPanel
  end
  object P15849: TPanel
  end
  object P15850: TPanel
  end
  object P15851: TPanel
  end
  object P15852: TPanel
  end
  object P15853: TPanel
  end
  object P15854: TPanel
  end
  object P15855: TPanel
  end
  object P15856: TPanel
  end
  object P15857: TPanel
  end
  object P15858: TPanel
  end
  object P15859: TPanel
  end
  object P15860: TPanel
  end
  object P15861: TPanel
  end
  object P15862: TPanel
  end
  object P15863: TPanel
  end
  object P15864: TPanel
  end
  object P15865: TPanel
  end
  object P15866: TPanel
  end
  object P15867: TPanel
  end
  object P15868: TPanel
  end
  object P15869: TPanel
  end
  object P15870: TPanel
  end
  object P15871: TPanel
  end
  object P15872: TPanel
  end
  object P15873: TPanel
  end
  object P15874: TPanel
  end
  object P15875: TPanel
  end
  object P15876: TPanel
  end
  object P15877: TPanel
  end
  object P15878: TPanel
  end
  object P15879: TPanel
  end
  object P15880: TPanel
  end
  object P15881: TPanel
  end
  object P15882: TPanel
  end
  object P15883: TPanel
  end
  object P15884: TPanel
  end
  object P15885: TPanel
  end
  object P15886: TPanel
  end
  object P15887: TPanel
  end
  object P15888: TPanel
  end
  object P15889: TPanel
  end
  object P15890: TPanel
  end
  object P15891: TPanel
  end
  object P15892: TPanel
  end
  object P15893: TPanel
  end
  object P15894: TPanel
  end
  object P15895: TPanel
  end
  object P15896: TPanel
  end
  object P15897: TPanel
  end
  object P15898: TPanel
  end
  object P15899: TPanel
  end
  object P15900: TPanel
  end
  object P15901: TPanel
  end
  object P15902: TPanel
  end
  object P15903: TPanel
  end
  object P15904: TPanel
  end
  object P15905: TPanel
  end
  object P15906: TPanel
  end
  object P15907: TPanel
  end
  object P15908: TPanel
  end
  object P15909: TPanel
  end
  object P15910: TPanel
  end
  object P15911: TPanel
  end
  object P15912: TPanel
  end
  object P15913: TPanel
  end
  object P15914: TPanel
  end
  object P15915: TPanel
  end
  object P15916: TPanel
  end
  object P15917: TPanel
  end
  object P15918: TPanel
  end
  object P15919: TPanel
  end
  object P15920: TPanel
  end
  object P15921: TPanel
  end
  object P15922: TPanel
  end
  object P15923: TPanel
  end
  object P15924: TPanel
  end
  object P15925: TPanel
  end
  object P15926: TPanel
  end
  object P15927: TPanel
  end
  object P15928: TPanel
  end
  object P15929: TPanel
  end
  object P15930: TPanel
  end
  object P15931: TPanel
  end
  object P15932: TPanel
  end
  object P15933: TPanel
  end
  object P15934: TPanel
  end
  object P15935: TPanel
  end
  object P15936: TPanel
  end
  object P15937: TPanel
  end
  object P15938: TPanel
  end
  object P15939: TPanel
  end
  object P15940: TPanel
  end
  object P15941: TPanel
  end
  object P15942: TPanel
  end
  object P15943: TPanel
  end
  object P15944: TPanel
  end
  object P15945: TPanel
  end
  object P15946: TPanel
  end
  object P15947: TPanel
  end
  object P15948: TPanel
  end
  object P15949: TPanel
  end
  object P15950: TPanel
  end
  object P15951: TPanel
  end
  object P15952: TPanel
  end
  object P15953: TPanel
  end
  object P15954: TPanel
  end
  object P15955: TPanel
  end
  object P15956: TPanel
  end
  object P15957: TPanel
  end
  object P15958: TPanel
  end
  object P15959: TPanel
  end
  object P15960: TPanel
  end
  object P15961: TPanel
  end
  object P15962: TPanel
  end
  object P15963: TPanel
  end
  object P15964: TPanel
  end
  object P15965: TPanel
  end
  object P15966: TPanel
  end
  object P15967: TPanel
  end
  object P15968: TPanel
  end
  object P15969: TPanel
  end
  object P15970: TPanel
  end
  object P15971: TPanel
  end
  object P15972: TPanel
  end
  object P15973: TPanel
  end
  object P15974: TPanel
  end
  object P15975: TPanel
  end
  object P15976: TPanel
  end
  object P15977: TPanel
  end
  object P15978: TPanel
  end
  object P15979: TPanel
  end
  object P15980: TPanel
  end
  object P15981: TPanel
  end
  object P15982: TPanel
  end
  object P15983: TPanel
  end
  object P15984: TPanel
  end
  object P15985: TPanel
  end
  object P15986: TPanel
  end
  object P15987: TPanel
  end
  object P15988: TPanel
  end
  object P15989: TPanel
  end
  object P15990: TPanel
  end
  object P15991: TPanel
  end
  object P15992: TPanel
  end
  object P15993: TPanel
  end
  object P15994: TPanel
  end
  object P15995: TPanel
  end
  object P15996: TPanel
  end
  object P15997: TPanel
  end
  object P15998: TPanel
  end
  object P15999: TPanel
  end
  object P16000: TPanel
  end
  object P16001: TPanel
  end
  object P16002: TPanel
  end
  object P16003: TPanel
  end
  object P16004: TPanel
  end
  object P16005: TPanel
  end
  object P16006: TPanel
  end
  object P16007: TPanel
  end
  object P16008: TPanel
  end
  object P16009: TPanel
  end
  object P16010: TPanel
  end
  object P16011: TPanel
  end
  object P16012: TPanel
  end
  object P16013: TPanel
  end
  object P16014: TPanel
  end
  object P16015: TPanel
  end
  object P16016: TPanel
  end
  object P16017: TPanel
  end
  object P16018: TPanel
  end
  object P16019: TPanel
  end
  object P16020: TPanel
  end
  object P16021: TPanel
  end
  object P16022: TPanel
  end
  object P16023: TPanel
  end
  object P16024: TPanel
  end
  object P16025: TPanel
  end
  object P16026: TPanel
  end
  object P16027: TPanel
  end
  object P16028: TPanel
  end
  object P16029: TPanel
  end
  object P16030: TPanel
  end
  object P16031: TPanel
  end
  object P16032: TPanel
  end
  object P16033: TPanel
  end
  object P16034: TPanel
  end
  object P16035: TPanel
  end
  object P16036: TPanel
  end
  object P16037: TPanel
  end
  object P16038: TPanel
  end
  object P16039: TPanel
  end
  object P16040: TPanel
  end
  object P16041: TPanel
  end
  object P16042: TPanel
  end
  object P16043: TPanel
  end
  object P16044: TPanel
  end
  object P16045: TPanel
  end
  object P16046: TPanel
  end
  object P16047: TPanel
  end
  object P16048: TPanel
  end
  object P16049: TPanel
  end
  object P16050: TPanel
  end
  object P16051: TPanel
  end
  object P16052: TPanel
  end
  object P16053: TPanel
  end
  object P16054: TPanel
  end
  object P16055: TPanel
  end
  object P16056: TPanel
  end
  object P16057: TPanel
  end
  object P16058: TPanel
  end
  object P16059: TPanel
  end
  object P16060: TPanel
  end
  object P16061: TPanel
  end
  object P16062: TPanel
  end
  object P16063: TPanel
  end
  object P16064: TPanel
  end
  object P16065: TPanel
  end
  object P16066: TPanel
  end
  object P16067: TPanel
  end
  object P16068: TPanel
  end
  object P16069: TPanel
  end
  object P16070: TPanel
  end
  object P16071: TPanel
  end
  object P16072: TPanel
  end
  object P16073: TPanel
  end
  object P16074: TPanel
  end
  object P16075: TPanel
  end
  object P16076: TPanel
  end
  object P16077: TPanel
  end
  object P16078: TPanel
  end
  object P16079: TPanel
  end
  object P16080: TPanel
  end
  object P16081: TPanel
  end
  object P16082: TPanel
  end
  object P16083: TPanel
  end
  object P16084: TPanel
  end
  object P16085: TPanel
  end
  object P16086: TPanel
  end
  object P16087: TPanel
  end
  object P16088: TPanel
  end
  object P16089: TPanel
  end
  object P16090: TPanel
  end
  object P16091: TPanel
  end
  object P16092: TPanel
  end
  object P16093: TPanel
  end
  object P16094: TPanel
  end
  object P16095: TPanel
  end
  object P16096: TPanel
  end
  object P16097: TPanel
  end
  object P16098: TPanel
  end
  object P16099: TPanel
  end
  object P16100: TPanel
  end
  object P16101: TPanel
  end
  object P16102: TPanel
  end
  object P16103: TPanel
  end
  object P16104: TPanel
  end
  object P16105: TPanel
  end
  object P16106: TPanel
  end
  object P16107: TPanel
  end
  object P16108: TPanel
  end
  object P16109: TPanel
  end
  object P16110: TPanel
  end
  object P16111: TPanel
  end
  object P16112: TPanel
  end
  object P16113: TPanel
  end
  object P16114: TPanel
  end
  object P16115: TPanel
  end
  object P16116: TPanel
  end
  object P16117: TPanel
  end
  object P16118: TPanel
  end
  object P16119: TPanel
  end
  object P16120: TPanel
  end
  object P16121: TPanel
  end
  object P16122: TPanel
  end
  object P16123: TPanel
  end
  object P16124: TPanel
  end
  object P16125: TPanel
  end
  object P16126: TPanel
  end
  object P16127: TPanel
  end
  object P16128: TPanel
  end
  object P16129: TPanel
  end
  object P16130: TPanel
  end
  object P16131: TPanel
  end
  object P16132: TPanel
  end
  object P16133: TPanel
  end
  object P16134: TPanel
  end
  object P16135: TPanel
  end
  object P16136: TPanel
  end
  object P16137: TPanel
  end
  object P16138: TPanel
  end
  object P16139: TPanel
  end
  object P16140: TPanel
  end
  object P16141: TPanel
  end
  object P16142: TPanel
  end
  object P16143: TPanel
  end
  object P16144: TPanel
  end
  object P16145: TPanel
  end
  object P16146: TPanel
  end
  object P16147: TPanel
  end
  object P16148: TPanel
  end
  object P16149: TPanel
  end
  object P16150: TPanel
  end
  object P16151: TPanel
  end
  object P16152: TPanel
  end
  object P16153: TPanel
  end
  object P16154: TPanel
  end
  object P16155: TPanel
  end
  object P16156: TPanel
  end
  object P16157: TPanel
  end
  object P16158: TPanel
  end
  object P16159: TPanel
  end
  object P16160: TPanel
  end
  object P16161: TPanel
  end
  object P16162: TPanel
  end
  object P16163: TPanel
  end
  object P16164: TPanel
  end
  object P16165: TPanel
  end
  object P16166: TPanel
  end
  object P16167: TPanel
  end
  object P16168: TPanel
  end
  object P16169: TPanel
  end
  object P16170: TPanel
  end
  object P16171: TPanel
  end
  object P16172: TPanel
  end
  object P16173: TPanel
  end
  object P16174: TPanel
  end
  object P16175: TPanel
  end
  object P16176: TPanel
  end
  object P16177: TPanel
  end
  object P16178: TPanel
  end
  object P16179: TPanel
  end
  object P16180: TPanel
  end
  object P16181: TPanel
  end
  object P16182: TPanel
  end
  object P16183: TPanel
  end
  object P16184: TPanel
  end
  object P16185: TPanel
  end
  object P16186: TPanel
  end
  object P16187: TPanel
  end
  object P16188: TPanel
  end
  object P16189: TPanel
  end
  object P16190: TPanel
  end
  object P16191: TPanel
  end
  object P16192: TPanel
  end
  object P16193: TPanel
  end
  object P16194: TPanel
  end
  object P16195: TPanel
  end
  object P16196: TPanel
  end
  object P16197: TPanel
  end
  object P16198: TPanel
  end
  object P16199: TPanel
  end
  object P16200: TPanel
  end
  object P16201: TPanel
  end
  object P16202: TPanel
  end
  object P16203: TPanel
  end
  object P16204: TPanel
  end
  object P16205: TPanel
  end
  object P16206: TPanel
  end
  object P16207: TPanel
  end
  object P16208: TPanel
  end
  object P16209: TPanel
  end
  object P16210: TPanel
  end
  object P16211: TPanel
  end
  object P16212: TPanel
  end
  object P16213: TPanel
  end
  object P16214: TPanel
  end
  object P16215: TPanel
  end
  object P16216: TPanel
  end
  object P16217: TPanel
  end
  object P16218: TPanel
  end
  object P16219: TPanel
  end
  object P16220: TPanel
  end
  object P16221: TPanel
  end
  object P16222: TPanel
  end
  object P16223: TPanel
  end
  object P16224: TPanel
  end
  object P16225: TPanel
  end
  object P16226: TPanel
  end
  object P16227: TPanel
  end
  object P16228: TPanel
  end
  object P16229: TPanel
  end
  object P16230: TPanel
  end
  object P16231: TPanel
  end
  object P16232: TPanel
  end
  object P16233: TPanel
  end
  object P16234: TPanel
  end
  object P16235: TPanel
  end
  object P16236: TPanel
  end
  object P16237: TPanel
  end
  object P16238: TPanel
  end
  object P16239: TPanel
  end
  object P16240: TPanel
  end
  object P16241: TPanel
  end
  object P16242: TPanel
  end
  object P16243: TPanel
  end
  object P16244: TPanel
  end
  object P16245: TPanel
  end
  object P16246: TPanel
  end
  object P16247: TPanel
  end
  object P16248: TPanel
  end
  object P16249: TPanel
  end
  object P16250: TPanel
  end
  object P16251: TPanel
  end
  object P16252: TPanel
  end
  object P16253: TPanel
  end
  object P16254: TPanel
  end
  object P16255: TPanel
  end
  object P16256: TPanel
  end
  object P16257: TPanel
  end
  object P16258: TPanel
  end
  object P16259: TPanel
  end
  object P16260: TPanel
  end
  object P16261: TPanel
  end
  object P16262: TPanel
  end
  object P16263: TPanel
  end
  object P16264: TPanel
  end
  object P16265: TPanel
  end
  object P16266: TPanel
  end
  object P16267: TPanel
  end
  object P16268: TPanel
  end
  object P16269: TPanel
  end
  object P16270: TPanel
  end
  object P16271: TPanel
  end
  object P16272: TPanel
  end
  object P16273: TPanel
  end
  object P16274: TPanel
  end
  object P16275: TPanel
  end
  object P16276: TPanel
  end
  object P16277: TPanel
  end
  object P16278: TPanel
  end
  object P16279: TPanel
  end
  object P16280: TPanel
  end
  object P16281: TPanel
  end
  object P16282: TPanel
  end
  object P16283: TPanel
  end
  object P16284: TPanel
  end
  object P16285: TPanel
  end
  object P16286: TPanel
  end
  object P16287: TPanel
  end
  object P16288: TPanel
  end
  object P16289: TPanel
  end
  object P16290: TPanel
  end
  object P16291: TPanel
  end
  object P16292: TPanel
  end
  object P16293: TPanel
  end
  object P16294: TPanel
  end
  object P16295: TPanel
  end
  object P16296: TPanel
  end
  object P16297: TPanel
  end
  object P16298: TPanel
  end
  object P16299: TPanel
  end
  object P16300: TPanel
  end
  object P16301: TPanel
  end
  object P16302: TPanel
  end
  object P16303: TPanel
  end
  object P16304: TPanel
  end
  object P16305: TPanel
  end
  object P16306: TPanel
  end
  object P16307: TPanel
  end
  object P16308: TPanel
  end
  object P16309: TPanel
  end
  object P16310: TPanel
  end
  object P16311: TPanel
  end
  object P16312: TPanel
  end
  object P16313: TPanel
  end
  object P16314: TPanel
  end
  object P16315: TPanel
  end
  object P16316: TPanel
  end
  object P16317: TPanel
  end
  object P16318: TPanel
  end
  object P16319: TPanel
  end
  object P16320: TPanel
  end
  object P16321: TPanel
  end
  object P16322: TPanel
  end
  object P16323: TPanel
  end
  object P16324: TPanel
  end
  object P16325: TPanel
  end
  object P16326: TPanel
  end
  object P16327: TPanel
  end
  object P16328: TPanel
  end
  object P16329: TPanel
  end
  object P16330: TPanel
  end
  object P16331: TPanel
  end
  object P16332: TPanel
  end
  object P16333: TPanel
  end
  object P16334: TPanel
  end
  object P16335: TPanel
  end
  object P16336: TPanel
  end
  object P16337: TPanel
  end
  object P16338: TPanel
  end
  object P16339: TPanel
  end
  object P16340: TPanel
  end
  object P16341: TPanel
  end
  object P16342: TPanel
  end
  object P16343: TPanel
  end
  object P16344: TPanel
  end
  object P16345: TPanel
  end
  object P16346: TPanel
  end
  object P16347: TPanel
  end
  object P16348: TPanel
  end
  object P16349: TPanel
  end
  object P16350: TPanel
  end
  object P16351: TPanel
  end
  object P16352: TPanel
  end
  object P16353: TPanel
  end
  object P16354: TPanel
  end
  object P16355: TPanel
  end
  object P16356: TPanel
  end
  object P16357: TPanel
  end
  object P16358: TPanel
  end
  object P16359: TPanel
  end
  object P16360: TPanel
  end
  object P16361: TPanel
  end
  object P16362: TPanel
  end
  object P16363: TPanel
  end
  object P16364: TPanel
  end
  object P16365: TPanel
  end
  object P16366: TPanel
  end
  object P16367: TPanel
  end
  object P16368: TPanel
  end
  object P16369: TPanel
  end
  object P16370: TPanel
  end
  object P16371: TPanel
  end
  object P16372: TPanel
  end
  object P16373: TPanel
  end
  object P16374: TPanel
  end
  object P16375: TPanel
  end
  object P16376: TPanel
  end
  object P16377: TPanel
  end
  object P16378: TPanel
  end
  object P16379: TPanel
  end
  object P16380: TPanel
  end
  object P16381: TPanel
  end
  object P16382: TPanel
  end
  object P16383: TPanel
  end
  object P16384: TPanel
  end
  object P16385: TPanel
  end
  object P16386: TPanel
  end
  object P16387: TPanel
  end
  object P16388: TPanel
  end
  object P16389: TPanel
  end
  object P16390: TPanel
  end
  object P16391: TPanel
  end
  object P16392: TPanel
  end
  object P16393: TPanel
  end
  object P16394: TPanel
  end
  object P16395: TPanel
  end
  object P16396: TPanel
  end
  object P16397: TPanel
  end
  object P16398: TPanel
  end
  object P16399: TPanel
  end
  object P16400: TPanel
  end
  object P16401: TPanel
  end
  object P16402: TPanel
  end
  object P16403: TPanel
  end
  object P16404: TPanel
  end
  object P16405: TPanel
  end
  object P16406: TPanel
  end
  object P16407: TPanel
  end
  object P16408: TPanel
  end
  object P16409: TPanel
  end
  object P16410: TPanel
  end
  object P16411: TPanel
  end
  object P16412: TPanel
  end
  object P16413: TPanel
  end
  object P16414: TPanel
  end
  object P16415: TPanel
  end
  object P16416: TPanel
  end
  object P16417: TPanel
  end
  object P16418: TPanel
  end
  object P16419: TPanel
  end
  object P16420: TPanel
  end
  object P16421: TPanel
  end
  object P16422: TPanel
  end
  object P16423: TPanel
  end
  object P16424: TPanel
  end
  object P16425: TPanel
  end
  object P16426: TPanel
  end
  object P16427: TPanel
  end
  object P16428: TPanel
  end
  object P16429: TPanel
  end
  object P16430: TPanel
  end
  object P16431: TPanel
  end
  object P16432: TPanel
  end
  object P16433: TPanel
  end
  object P16434: TPanel
  end
  object P16435: TPanel
  end
  object P16436: TPanel
  end
  object P16437: TPanel
  end
  object P16438: TPanel
  end
  object P16439: TPanel
  end
  object P16440: TPanel
  end
  object P16441: TPanel
  end
  object P16442: TPanel
  end
  object P16443: TPanel
  end
  object P16444: TPanel
  end
  object P16445: TPanel
  end
  object P16446: TPanel
  end
  object P16447: TPanel
  end
  object P16448: TPanel
  end
  object P16449: TPanel
  end
  object P16450: TPanel
  end
  object P16451: TPanel
  end
  object P16452: TPanel
  end
  object P16453: TPanel
  end
  object P16454: TPanel
  end
  object P16455: TPanel
  end
  object P16456: TPanel
  end
  object P16457: TPanel
  end
  object P16458: TPanel
  end
  object P16459: TPanel
  end
  object P16460: TPanel
  end
  object P16461: TPanel
  end
  object P16462: TPanel
  end
  object P16463: TPanel
  end
  object P16464: TPanel
  end
  object P16465: TPanel
  end
  object P16466: TPanel
  end
  object P16467: TPanel
  end
  object P16468: TPanel
  end
  object P16469: TPanel
  end
  object P16470: TPanel
  end
  object P16471: TPanel
  end
  object P16472: TPanel
  end
  object P16473: TPanel
  end
  object P16474: TPanel
  end
  object P16475: TPanel
  end
  object P16476: TPanel
  end
  object P16477: TPanel
  end
  object P16478: TPanel
  end
  object P16479: TPanel
  end
  object P16480: TPanel
  end
  object P16481: TPanel
  end
  object P16482: TPanel
  end
  object P16483: TPanel
  end
  object P16484: TPanel
  end
  object P16485: TPanel
  end
  object P16486: TPanel
  end
  object P16487: TPanel
  end
  object P16488: TPanel
  end
  object P16489: TPanel
  end
  object P16490: TPanel
  end
  object P16491: TPanel
  end
  object P16492: TPanel
  end
  object P16493: TPanel
  end
  object P16494: TPanel
  end
  object P16495: TPanel
  end
  object P16496: TPanel
  end
  object P16497: TPanel
  end
  object P16498: TPanel
  end
  object P16499: TPanel
  end
  object P16500: TPanel
  end
  object P16501: TPanel
  end
  object P16502: TPanel
  end
  object P16503: TPanel
  end
  object P16504: TPanel
  end
  object P16505: TPanel
  end
  object P16506: TPanel
  end
  object P16507: TPanel
  end
  object P16508: TPanel
  end
  object P16509: TPanel
  end
  object P16510: TPanel
  end
  object P16511: TPanel
  end
  object P16512: TPanel
  end
  object P16513: TPanel
  end
  object P16514: TPanel
  end
  object P16515: TPanel
  end
  object P16516: TPanel
  end
  object P16517: TPanel
  end
  object P16518: TPanel
  end
  object P16519: TPanel
  end
  object P16520: TPanel
  end
  object P16521: TPanel
  end
  object P16522: TPanel
  end
  object P16523: TPanel
  end
  object P16524: TPanel
  end
  object P16525: TPanel
  end
  object P16526: TPanel
  end
  object P16527: TPanel
  end
  object P16528: TPanel
  end
  object P16529: TPanel
  end
  object P16530: TPanel
  end
  object P16531: TPanel
  end
  object P16532: TPanel
  end
  object P16533: TPanel
  end
  object P16534: TPanel
  end
  object P16535: TPanel
  end
  object P16536: TPanel
  end
  object P16537: TPanel
  end
  object P16538: TPanel
  end
  object P16539: TPanel
  end
  object P16540: TPanel
  end
  object P16541: TPanel
  end
  object P16542: TPanel
  end
  object P16543: TPanel
  end
  object P16544: TPanel
  end
  object P16545: TPanel
  end
  object P16546: TPanel
  end
  object P16547: TPanel
  end
  object P16548: TPanel
  end
  object P16549: TPanel
  end
  object P16550: TPanel
  end
  object P16551: TPanel
  end
  object P16552: TPanel
  end
  object P16553: TPanel
  end
  object P16554: TPanel
  end
  object P16555: TPanel
  end
  object P16556: TPanel
  end
  object P16557: TPanel
  end
  object P16558: TPanel
  end
  object P16559: TPanel
  end
  object P16560: TPanel
  end
  object P16561: TPanel
  end
  object P16562: TPanel
  end
  object P16563: TPanel
  end
  object P16564: TPanel
  end
  object P16565: TPanel
  end
  object P16566: TPanel
  end
  object P16567: TPanel
  end
  object P16568: TPanel
  end
  object P16569: TPanel
  end
  object P16570: TPanel
  end
  object P16571: TPanel
  end
  object P16572: TPanel
  end
  object P16573: TPanel
  end
  object P16574: TPanel
  end
  object P16575: TPanel
  end
  object P16576: TPanel
  end
  object P16577: TPanel
  end
  object P16578: TPanel
  end
  object P16579: TPanel
  end
  object P16580: TPanel
  end
  object P16581: TPanel
  end
  object P16582: TPanel
  end
  object P16583: TPanel
  end
  object P16584: TPanel
  end
  object P16585: TPanel
  end
  object P16586: TPanel
  end
  object P16587: TPanel
  end
  object P16588: TPanel
  end
  object P16589: TPanel
  end
  object P16590: TPanel
  end
  object P16591: TPanel
  end
  object P16592: TPanel
  end
  object P16593: TPanel
  end
  object P16594: TPanel
  end
  object P16595: TPanel
  end
  object P16596: TPanel
  end
  object P16597: TPanel
  end
  object P16598: TPanel
  end
  object P16599: TPanel
  end
  object P16600: TPanel
  end
  object P16601: TPanel
  end
  object P16602: TPanel
  end
  object P16603: TPanel
  end
  object P16604: TPanel
  end
  object P16605: TPanel
  end
  object P16606: TPanel
  end
  object P16607: TPanel
  end
  object P16608: TPanel
  end
  object P16609: TPanel
  end
  object P16610: TPanel
  end
  object P16611: TPanel
  end
  object P16612: TPanel
  end
  object P16613: TPanel
  end
  object P16614: TPanel
  end
  object P16615: TPanel
  end
  object P16616: TPanel
  end
  object P16617: TPanel
  end
  object P16618: TPanel
  end
  object P16619: TPanel
  end
  object P16620: TPanel
  end
  object P16621: TPanel
  end
  object P16622: TPanel
  end
  object P16623: TPanel
  end
  object P16624: TPanel
  end
  object P16625: TPanel
  end
  object P16626: TPanel
  end
  object P16627: TPanel
  end
  object P16628: TPanel
  end
  object P16629: TPanel
  end
  object P16630: TPanel
  end
  object P16631: TPanel
  end
  object P16632: TPanel
  end
  object P16633: TPanel
  end
  object P16634: TPanel
  end
  object P16635: TPanel
  end
  object P16636: TPanel
  end
  object P16637: TPanel
  end
  object P16638: TPanel
  end
  object P16639: TPanel
  end
  object P16640: TPanel
  end
  object P16641: TPanel
  end
  object P16642: TPanel
  end
  object P16643: TPanel
  end
  object P16644: TPanel
  end
  object P16645: TPanel
  end
  object P16646: TPanel
  end
  object P16647: TPanel
  end
  object P16648: TPanel
  end
  object P16649: TPanel
  end
  object P16650: TPanel
  end
  object P16651: TPanel
  end
  object P16652: TPanel
  end
  object P16653: TPanel
  end
  object P16654: TPanel
  end
  object P16655: TPanel
  end
  object P16656: TPanel
  end
  object P16657: TPanel
  end
  object P16658: TPanel
  end
  object P16659: TPanel
  end
  object P16660: TPanel
  end
  object P16661: TPanel
  end
  object P16662: TPanel
  end
  object P16663: TPanel
  end
  object P16664: TPanel
  end
  object P16665: TPanel
  end
  object P16666: TPanel
  end
  object P16667: TPanel
  end
  object P16668: TPanel
  end
  object P16669: TPanel
  end
  object P16670: TPanel
  end
  object P16671: TPanel
  end
  object P16672: TPanel
  end
  object P16673: TPanel
  end
  object P16674: TPanel
  end
  object P16675: TPanel
  end
  object P16676: TPanel
  end
  object P16677: TPanel
  end
  object P16678: TPanel
  end
  object P16679: TPanel
  end
  object P16680: TPanel
  end
  object P16681: TPanel
  end
  object P16682: TPanel
  end
  object P16683: TPanel
  end
  object P16684: TPanel
  end
  object P16685: TPanel
  end
  object P16686: TPanel
  end
  object P16687: TPanel
  end
  object P16688: TPanel
  end
  object P16689: TPanel
  end
  object P16690: TPanel
  end
  object P16691: TPanel
  end
  object P16692: TPanel
  end
  object P16693: TPanel
  end
  object P16694: TPanel
  end
  object P16695: TPanel
  end
  object P16696: TPanel
  end
  object P16697: TPanel
  end
  object P16698: TPanel
  end
  object P16699: TPanel
  end
  object P16700: TPanel
  end
  object P16701: TPanel
  end
  object P16702: TPanel
  end
  object P16703: TPanel
  end
  object P16704: TPanel
  end
  object P16705: TPanel
  end
  object P16706: TPanel
  end
  object P16707: TPanel
  end
  object P16708: TPanel
  end
  object P16709: TPanel
  end
  object P16710: TPanel
  end
  object P16711: TPanel
  end
  object P16712: TPanel
  end
  object P16713: TPanel
  end
  object P16714: TPanel
  end
  object P16715: TPanel
  end
  object P16716: TPanel
  end
  object P16717: TPanel
  end
  object P16718: TPanel
  end
  object P16719: TPanel
  end
  object P16720: TPanel
  end
  object P16721: TPanel
  end
  object P16722: TPanel
  end
  object P16723: TPanel
  end
  object P16724: TPanel
  end
  object P16725: TPanel
  end
  object P16726: TPanel
  end
  object P16727: TPanel
  end
  object P16728: TPanel
  end
  object P16729: TPanel
  end
  object P16730: TPanel
  end
  object P16731: TPanel
  end
  object P16732: TPanel
  end
  object P16733: TPanel
  end
  object P16734: TPanel
  end
  object P16735: TPanel
  end
  object P16736: TPanel
  end
  object P16737: TPanel
  end
  object P16738: TPanel
  end
  object P16739: TPanel
  end
  object P16740: TPanel
  end
  object P16741: TPanel
  end
  object P16742: TPanel
  end
  object P16743: TPanel
  end
  object P16744: TPanel
  end
  object P16745: TPanel
  end
  object P16746: TPanel
  end
  object P16747: TPanel
  end
  object P16748: TPanel
  end
  object P16749: TPanel
  end
  object P16750: TPanel
  end
  object P16751: TPanel
  end
  object P16752: TPanel
  end
  object P16753: TPanel
  end
  object P16754: TPanel
  end
  object P16755: TPanel
  end
  object P16756: TPanel
  end
  object P16757: TPanel
  end
  object P16758: TPanel
  end
  object P16759: TPanel
  end
  object P16760: TPanel
  end
  object P16761: TPanel
  end
  object P16762: TPanel
  end
  object P16763: TPanel
  end
  object P16764: TPanel
  end
  object P16765: TPanel
  end
  object P16766: TPanel
  end
  object P16767: TPanel
  end
  object P16768: TPanel
  end
  object P16769: TPanel
  end
  object P16770: TPanel
  end
  object P16771: TPanel
  end
  object P16772: TPanel
  end
  object P16773: TPanel
  end
  object P16774: TPanel
  end
  object P16775: TPanel
  end
  object P16776: TPanel
  end
  object P16777: TPanel
  end
  object P16778: TPanel
  end
  object P16779: TPanel
  end
  object P16780: TPanel
  end
  object P16781: TPanel
  end
  object P16782: TPanel
  end
  object P16783: TPanel
  end
  object P16784: TPanel
  end
  object P16785: TPanel
  end
  object P16786: TPanel
  end
  object P16787: TPanel
  end
  object P16788: TPanel
  end
  object P16789: TPanel
  end
  object P16790: TPanel
  end
  object P16791: TPanel
  end
  object P16792: TPanel
  end
  object P16793: TPanel
  end
  object P16794: TPanel
  end
  object P16795: TPanel
  end
  object P16796: TPanel
  end
  object P16797: TPanel
  end
  object P16798: TPanel
  end
  object P16799: TPanel
  end
  object P16800: TPanel
  end
  object P16801: TPanel
  end
  object P16802: TPanel
  end
  object P16803: TPanel
  end
  object P16804: TPanel
  end
  object P16805: TPanel
  end
  object P16806: TPanel
  end
  object P16807: TPanel
  end
  object P16808: TPanel
  end
  object P16809: TPanel
  end
  object P16810: TPanel
  end
  object P16811: TPanel
  end
  object P16812: TPanel
  end
  object P16813: TPanel
  end
  object P16814: TPanel
  end
  object P16815: TPanel
  end
  object P16816: TPanel
  end
  object P16817: TPanel
  end
  object P16818: TPanel
  end
  object P16819: TPanel
  end
  object P16820: TPanel
  end
  object P16821: TPanel
  end
  object P16822: TPanel
  end
  object P16823: TPanel
  end
  object P16824: TPanel
  end
  object P16825: TPanel
  end
  object P16826: TPanel
  end
  object P16827: TPanel
  end
  object P16828: TPanel
  end
  object P16829: TPanel
  end
  object P16830: TPanel
  end
  object P16831: TPanel
  end
  object P16832: TPanel
  end
  object P16833: TPanel
  end
  object P16834: TPanel
  end
  object P16835: TPanel
  end
  object P16836: TPanel
  end
  object P16837: TPanel
  end
  object P16838: TPanel
  end
  object P16839: TPanel
  end
  object P16840: TPanel
  end
  object P16841: TPanel
  end
  object P16842: TPanel
  end
  object P16843: TPanel
  end
  object P16844: TPanel
  end
  object P16845: TPanel
  end
  object P16846: TPanel
  end
  object P16847: TPanel
  end
  object P16848: TPanel
  end
  object P16849: TPanel
  end
  object P16850: TPanel
  end
  object P16851: TPanel
  end
  object P16852: TPanel
  end
  object P16853: TPanel
  end
  object P16854: TPanel
  end
  object P16855: TPanel
  end
  object P16856: TPanel
  end
  object P16857: TPanel
  end
  object P16858: TPanel
  end
  object P16859: TPanel
  end
  object P16860: TPanel
  end
  object P16861: TPanel
  end
  object P16862: TPanel
  end
  object P16863: TPanel
  end
  object P16864: TPanel
  end
  object P16865: TPanel
  end
  object P16866: TPanel
  end
  object P16867: TPanel
  end
  object P16868: TPanel
  end
  object P16869: TPanel
  end
  object P16870: TPanel
  end
  object P16871: TPanel
  end
  object P16872: TPanel
  end
  object P16873: TPanel
  end
  object P16874: TPanel
  end
  object P16875: TPanel
  end
  object P16876: TPanel
  end
  object P16877: TPanel
  end
  object P16878: TPanel
  end
  object P16879: TPanel
  end
  object P16880: TPanel
  end
  object P16881: TPanel
  end
  object P16882: TPanel
  end
  object P16883: TPanel
  end
  object P16884: TPanel
  end
  object P16885: TPanel
  end
  object P16886: TPanel
  end
  object P16887: TPanel
  end
  object P16888: TPanel
  end
  object P16889: TPanel
  end
  object P16890: TPanel
  end
  object P16891: TPanel
  end
  object P16892: TPanel
  end
  object P16893: TPanel
  end
  object P16894: TPanel
  end
  object P16895: TPanel
  end
  object P16896: TPanel
  end
  object P16897: TPanel
  end
  object P16898: TPanel
  end
  object P16899: TPanel
  end
  object P16900: TPanel
  end
  object P16901: TPanel
  end
  object P16902: TPanel
  end
  object P16903: TPanel
  end
  object P16904: TPanel
  end
  object P16905: TPanel
  end
  object P16906: TPanel
  end
  object P16907: TPanel
  end
  object P16908: TPanel
  end
  object P16909: TPanel
  end
  object P16910: TPanel
  end
  object P16911: TPanel
  end
  object P16912: TPanel
  end
  object P16913: TPanel
  end
  object P16914: TPanel
  end
  object P16915: TPanel
  end
  object P16916: TPanel
  end
  object P16917: TPanel
  end
  object P16918: TPanel
  end
  object P16919: TPanel
  end
  object P16920: TPanel
  end
  object P16921: TPanel
  end
  object P16922: TPanel
  end
  object P16923: TPanel
  end
  object P16924: TPanel
  end
  object P16925: TPanel
  end
  object P16926: TPanel
  end
  object P16927: TPanel
  end
  object P16928: TPanel
  end
  object P16929: TPanel
  end
  object P16930: TPanel
  end
  object P16931: TPanel
  end
  object P16932: TPanel
  end
  object P16933: TPanel
  end
  object P16934: TPanel
  end
  object P16935: TPanel
  end
  object P16936: TPanel
  end
  object P16937: TPanel
  end
  object P16938: TPanel
  end
  object P16939: TPanel
  end
  object P16940: TPanel
  end
  object P16941: TPanel
  end
  object P16942: TPanel
  end
  object P16943: TPanel
  end
  object P16944: TPanel
  end
  object P16945: TPanel
  end
  object P16946: TPanel
  end
  object P16947: TPanel
  end
  object P16948: TPanel
  end
  object P16949: TPanel
  end
  object P16950: TPanel
  end
  object P16951: TPanel
  end
  object P16952: TPanel
  end
  object P16953: TPanel
  end
  object P16954: TPanel
  end
  object P16955: TPanel
  end
  object P16956: TPanel
  end
  object P16957: TPanel
  end
  object P16958: TPanel
  end
  object P16959: TPanel
  end
  object P16960: TPanel
  end
  object P16961: TPanel
  end
  object P16962: TPanel
  end
  object P16963: TPanel
  end
  object P16964: TPanel
  end
  object P16965: TPanel
  end
  object P16966: TPanel
  end
  object P16967: TPanel
  end
  object P16968: TPanel
  end
  object P16969: TPanel
  end
  object P16970: TPanel
  end
  object P16971: TPanel
  end
  object P16972: TPanel
  end
  object P16973: TPanel
  end
  object P16974: TPanel
  end
  object P16975: TPanel
  end
  object P16976: TPanel
  end
  object P16977: TPanel
  end
  object P16978: TPanel
  end
  object P16979: TPanel
  end
  object P16980: TPanel
  end
  object P16981: TPanel
  end
  object P16982: TPanel
  end
  object P16983: TPanel
  end
  object P16984: TPanel
  end
  object P16985: TPanel
  end
  object P16986: TPanel
  end
  object P16987: TPanel
  end
  object P16988: TPanel
  end
  object P16989: TPanel
  end
  object P16990: TPanel
  end
  object P16991: TPanel
  end
  object P16992: TPanel
  end
  object P16993: TPanel
  end
  object P16994: TPanel
  end
  object P16995: TPanel
  end
  object P16996: TPanel
  end
  object P16997: TPanel
  end
  object P16998: TPanel
  end
  object P16999: TPanel
  end
  object P17000: TPanel
  end
  object P17001: TPanel
  end
  object P17002: TPanel
  end
  object P17003: TPanel
  end
  object P17004: TPanel
  end
  object P17005: TPanel
  end
  object P17006: TPanel
  end
  object P17007: TPanel
  end
  object P17008: TPanel
  end
  object P17009: TPanel
  end
  object P17010: TPanel
  end
  object P17011: TPanel
  end
  object P17012: TPanel
  end
  object P17013: TPanel
  end
  object P17014: TPanel
  end
  object P17015: TPanel
  end
  object P17016: TPanel
  end
  object P17017: TPanel
  end
  object P17018: TPanel
  end
  object P17019: TPanel
  end
  object P17020: TPanel
  end
  object P17021: TPanel
  end
  object P17022: TPanel
  end
  object P17023: TPanel
  end
  object P17024: TPanel
  end
  object P17025: TPanel
  end
  object P17026: TPanel
  end
  object P17027: TPanel
  end
  object P17028: TPanel
  end
  object P17029: TPanel
  end
  object P17030: TPanel
  end
  object P17031: TPanel
  end
  object P17032: TPanel
  end
  object P17033: TPanel
  end
  object P17034: TPanel
  end
  object P17035: TPanel
  end
  object P17036: TPanel
  end
  object P17037: TPanel
  end
  object P17038: TPanel
  end
  object P17039: TPanel
  end
  object P17040: TPanel
  end
  object P17041: TPanel
  end
  object P17042: TPanel
  end
  object P17043: TPanel
  end
  object P17044: TPanel
  end
  object P17045: TPanel
  end
  object P17046: TPanel
  end
  object P17047: TPanel
  end
  object P17048: TPanel
  end
  object P17049: TPanel
  end
  object P17050: TPanel
  end
  object P17051: TPanel
  end
  object P17052: TPanel
  end
  object P17053: TPanel
  end
  object P17054: TPanel
  end
  object P17055: TPanel
  end
  object P17056: TPanel
  end
  object P17057: TPanel
  end
  object P17058: TPanel
  end
  object P17059: TPanel
  end
  object P17060: TPanel
  end
  object P17061: TPanel
  end
  object P17062: TPanel
  end
  object P17063: TPanel
  end
  object P17064: TPanel
  end
  object P17065: TPanel
  end
  object P17066: TPanel
  end
  object P17067: TPanel
  end
  object P17068: TPanel
  end
  object P17069: TPanel
  end
  object P17070: TPanel
  end
  object P17071: TPanel
  end
  object P17072: TPanel
  end
  object P17073: TPanel
  end
  object P17074: TPanel
  end
  object P17075: TPanel
  end
  object P17076: TPanel
  end
  object P17077: TPanel
  end
  object P17078: TPanel
  end
  object P17079: TPanel
  end
  object P17080: TPanel
  end
  object P17081: TPanel
  end
  object P17082: TPanel
  end
  object P17083: TPanel
  end
  object P17084: TPanel
  end
  object P17085: TPanel
  end
  object P17086: TPanel
  end
  object P17087: TPanel
  end
  object P17088: TPanel
  end
  object P17089: TPanel
  end
  object P17090: TPanel
  end
  object P17091: TPanel
  end
  object P17092: TPanel
  end
  object P17093: TPanel
  end
  object P17094: TPanel
  end
  object P17095: TPanel
  end
  object P17096: TPanel
  end
  object P17097: TPanel
  end
  object P17098: TPanel
  end
  object P17099: TPanel
  end
  object P17100: TPanel
  end
  object P17101: TPanel
  end
  object P17102: TPanel
  end
  object P17103: TPanel
  end
  object P17104: TPanel
  end
  object P17105: TPanel
  end
  object P17106: TPanel
  end
  object P17107: TPanel
  end
  object P17108: TPanel
  end
  object P17109: TPanel
  end
  object P17110: TPanel
  end
  object P17111: TPanel
  end
  object P17112: TPanel
  end
  object P17113: TPanel
  end
  object P17114: TPanel
  end
  object P17115: TPanel
  end
  object P17116: TPanel
  end
  object P17117: TPanel
  end
  object P17118: TPanel
  end
  object P17119: TPanel
  end
  object P17120: TPanel
  end
  object P17121: TPanel
  end
  object P17122: TPanel
  end
  object P17123: TPanel
  end
  object P17124: TPanel
  end
  object P17125: TPanel
  end
  object P17126: TPanel
  end
  object P17127: TPanel
  end
  object P17128: TPanel
  end
  object P17129: TPanel
  end
  object P17130: TPanel
  end
  object P17131: TPanel
  end
  object P17132: TPanel
  end
  object P17133: TPanel
  end
  object P17134: TPanel
  end
  object P17135: TPanel
  end
  object P17136: TPanel
  end
  object P17137: TPanel
  end
  object P17138: TPanel
  end
  object P17139: TPanel
  end
  object P17140: TPanel
  end
  object P17141: TPanel
  end
  object P17142: TPanel
  end
  object P17143: TPanel
  end
  object P17144: TPanel
  end
  object P17145: TPanel
  end
  object P17146: TPanel
  end
  object P17147: TPanel
  end
  object P17148: TPanel
  end
  object P17149: TPanel
  end
  object P17150: TPanel
  end
  object P17151: TPanel
  end
  object P17152: TPanel
  end
  object P17153: TPanel
  end
  object P17154: TPanel
  end
  object P17155: TPanel
  end
  object P17156: TPanel
  end
  object P17157: TPanel
  end
  object P17158: TPanel
  end
  object P17159: TPanel
  end
  object P17160: TPanel
  end
  object P17161: TPanel
  end
  object P17162: TPanel
  end
  object P17163: TPanel
  end
  object P17164: TPanel
  end
  object P17165: TPanel
  end
  object P17166: TPanel
  end
  object P17167: TPanel
  end
  object P17168: TPanel
  end
  object P17169: TPanel
  end
  object P17170: TPanel
  end
  object P17171: TPanel
  end
  object P17172: TPanel
  end
  object P17173: TPanel
  end
  object P17174: TPanel
  end
  object P17175: TPanel
  end
  object P17176: TPanel
  end
  object P17177: TPanel
  end
  object P17178: TPanel
  end
  object P17179: TPanel
  end
  object P17180: TPanel
  end
  object P17181: TPanel
  end
  object P17182: TPanel
  end
  object P17183: TPanel
  end
  object P17184: TPanel
  end
  object P17185: TPanel
  end
  object P17186: TPanel
  end
  object P17187: TPanel
  end
  object P17188: TPanel
  end
  object P17189: TPanel
  end
  object P17190: TPanel
  end
  object P17191: TPanel
  end
  object P17192: TPanel
  end
  object P17193: TPanel
  end
  object P17194: TPanel
  end
  object P17195: TPanel
  end
  object P17196: TPanel
  end
  object P17197: TPanel
  end
  object P17198: TPanel
  end
  object P17199: TPanel
  end
  object P17200: TPanel
  end
  object P17201: TPanel
  end
  object P17202: TPanel
  end
  object P17203: TPanel
  end
  object P17204: TPanel
  end
  object P17205: TPanel
  end
  object P17206: TPanel
  end
  object P17207: TPanel
  end
  object P17208: TPanel
  end
  object P17209: TPanel
  end
  object P17210: TPanel
  end
  object P17211: TPanel
  end
  object P17212: TPanel
  end
  object P17213: TPanel
  end
  object P17214: TPanel
  end
  object P17215: TPanel
  end
  object P17216: TPanel
  end
  object P17217: TPanel
  end
  object P17218: TPanel
  end
  object P17219: TPanel
  end
  object P17220: TPanel
  end
  object P17221: TPanel
  end
  object P17222: TPanel
  end
  object P17223: TPanel
  end
  object P17224: TPanel
  end
  object P17225: TPanel
  end
  object P17226: TPanel
  end
  object P17227: TPanel
  end
  object P17228: TPanel
  end
  object P17229: TPanel
  end
  object P17230: TPanel
  end
  object P17231: TPanel
  end
  object P17232: TPanel
  end
  object P17233: TPanel
  end
  object P17234: TPanel
  end
  object P17235: TPanel
  end
  object P17236: TPanel
  end
  object P17237: TPanel
  end
  object P17238: TPanel
  end
  object P17239: TPanel
  end
  object P17240: TPanel
  end
  object P17241: TPanel
  end
  object P17242: TPanel
  end
  object P17243: TPanel
  end
  object P17244: TPanel
  end
  object P17245: TPanel
  end
  object P17246: TPanel
  end
  object P17247: TPanel
  end
  object P17248: TPanel
  end
  object P17249: TPanel
  end
  object P17250: TPanel
  end
  object P17251: TPanel
  end
  object P17252: TPanel
  end
  object P17253: TPanel
  end
  object P17254: TPanel
  end
  object P17255: TPanel
  end
  object P17256: TPanel
  end
  object P17257: TPanel
  end
  object P17258: TPanel
  end
  object P17259: TPanel
  end
  object P17260: TPanel
  end
  object P17261: TPanel
  end
  object P17262: TPanel
  end
  object P17263: TPanel
  end
  object P17264: TPanel
  end
  object P17265: TPanel
  end
  object P17266: TPanel
  end
  object P17267: TPanel
  end
  object P17268: TPanel
  end
  object P17269: TPanel
  end
  object P17270: TPanel
  end
  object P17271: TPanel
  end
  object P17272: TPanel
  end
  object P17273: TPanel
  end
  object P17274: TPanel
  end
  object P17275: TPanel
  end
  object P17276: TPanel
  end
  object P17277: TPanel
  end
  object P17278: TPanel
  end
  object P17279: TPanel
  end
  object P17280: TPanel
  end
  object P17281: TPanel
  end
  object P17282: TPanel
  end
  object P17283: TPanel
  end
  object P17284: TPanel
  end
  object P17285: TPanel
  end
  object P17286: TPanel
  end
  object P17287: TPanel
  end
  object P17288: TPanel
  end
  object P17289: TPanel
  end
  object P17290: TPanel
  end
  object P17291: TPanel
  end
  object P17292: TPanel
  end
  object P17293: TPanel
  end
  object P17294: TPanel
  end
  object P17295: TPanel
  end
  object P17296: TPanel
  end
  object P17297: TPanel
  end
  object P17298: TPanel
  end
  object P17299: TPanel
  end
  object P17300: TPanel
  end
  object P17301: TPanel
  end
  object P17302: TPanel
  end
  object P17303: TPanel
  end
  object P17304: TPanel
  end
  object P17305: TPanel
  end
  object P17306: TPanel
  end
  object P17307: TPanel
  end
  object P17308: TPanel
  end
  object P17309: TPanel
  end
  object P17310: TPanel
  end
  object P17311: TPanel
  end
  object P17312: TPanel
  end
  object P17313: TPanel
  end
  object P17314: TPanel
  end
  object P17315: TPanel
  end
  object P17316: TPanel
  end
  object P17317: TPanel
  end
  object P17318: TPanel
  end
  object P17319: TPanel
  end
  object P17320: TPanel
  end
  object P17321: TPanel
  end
  object P17322: TPanel
  end
  object P17323: TPanel
  end
  object P17324: TPanel
  end
  object P17325: TPanel
  end
  object P17326: TPanel
  end
  object P17327: TPanel
  end
  object P17328: TPanel
  end
  object P17329: TPanel
  end
  object P17330: TPanel
  end
  object P17331: TPanel
  end
  object P17332: TPanel
  end
  object P17333: TPanel
  end
  object P17334: TPanel
  end
  object P17335: TPanel
  end
  object P17336: TPanel
  end
  object P17337: TPanel
  end
  object P17338: TPanel
  end
  object P17339: TPanel
  end
  object P17340: TPanel
  end
  object P17341: TPanel
  end
  object P17342: TPanel
  end
  object P17343: TPanel
  end
  object P17344: TPanel
  end
  object P17345: TPanel
  end
  object P17346: TPanel
  end
  object P17347: TPanel
  end
  object P17348: TPanel
  end
  object P17349: TPanel
  end
  object P17350: TPanel
  end
  object P17351: TPanel
  end
  object P17352: TPanel
  end
  object P17353: TPanel
  end
  object P17354: TPanel
  end
  object P17355: TPanel
  end
  object P17356: TPanel
  end
  object P17357: TPanel
  end
  object P17358: TPanel
  end
  object P17359: TPanel
  end
  object P17360: TPanel
  end
  object P17361: TPanel
  end
  object P17362: TPanel
  end
  object P17363: TPanel
  end
  object P17364: TPanel
  end
  object P17365: TPanel
  end
  object P17366: TPanel
  end
  object P17367: TPanel
  end
  object P17368: TPanel
  end
  object P17369: TPanel
  end
  object P17370: TPanel
  end
  object P17371: TPanel
  end
  object P17372: TPanel
  end
  object P17373: TPanel
  end
  object P17374: TPanel
  end
  object P17375: TPanel
  end
  object P17376: TPanel
  end
  object P17377: TPanel
  end
  object P17378: TPanel
  end
  object P17379: TPanel
  end
  object P17380: TPanel
  end
  object P17381: TPanel
  end
  object P17382: TPanel
  end
  object P17383: TPanel
  end
  object P17384: TPanel
  end
  object P17385: TPanel
  end
  object P17386: TPanel
  end
  object P17387: TPanel
  end
  object P17388: TPanel
  end
  object P17389: TPanel
  end
  object P17390: TPanel
  end
  object P17391: TPanel
  end
  object P17392: TPanel
  end
  object P17393: TPanel
  end
  object P17394: TPanel
  end
  object P17395: TPanel
  end
  object P17396: TPanel
  end
  object P17397: TPanel
  end
  object P17398: TPanel
  end
  object P17399: TPanel
  end
  object P17400: TPanel
  end
  object P17401: TPanel
  end
  object P17402: TPanel
  end
  object P17403: TPanel
  end
  object P17404: TPanel
  end
  object P17405: TPanel
  end
  object P17406: TPanel
  end
  object P17407: TPanel
  end
  object P17408: TPanel
  end
  object P17409: TPanel
  end
  object P17410: TPanel
  end
  object P17411: TPanel
  end
  object P17412: TPanel
  end
  object P17413: TPanel
  end
  object P17414: TPanel
  end
  object P17415: TPanel
  end
  object P17416: TPanel
  end
  object P17417: TPanel
  end
  object P17418: TPanel
  end
  object P17419: TPanel
  end
  object P17420: TPanel
  end
  object P17421: TPanel
  end
  object P17422: TPanel
  end
  object P17423: TPanel
  end
  object P17424: TPanel
  end
  object P17425: TPanel
  end
  object P17426: TPanel
  end
  object P17427: TPanel
  end
  object P17428: TPanel
  end
  object P17429: TPanel
  end
  object P17430: TPanel
  end
  object P17431: TPanel
  end
  object P17432: TPanel
  end
  object P17433: TPanel
  end
  object P17434: TPanel
  end
  object P17435: TPanel
  end
  object P17436: TPanel
  end
  object P17437: TPanel
  end
  object P17438: TPanel
  end
  object P17439: TPanel
  end
  object P17440: TPanel
  end
  object P17441: TPanel
  end
  object P17442: TPanel
  end
  object P17443: TPanel
  end
  object P17444: TPanel
  end
  object P17445: TPanel
  end
  object P17446: TPanel
  end
  object P17447: TPanel
  end
  object P17448: TPanel
  end
  object P17449: TPanel
  end
  object P17450: TPanel
  end
  object P17451: TPanel
  end
  object P17452: TPanel
  end
  object P17453: TPanel
  end
  object P17454: TPanel
  end
  object P17455: TPanel
  end
  object P17456: TPanel
  end
  object P17457: TPanel
  end
  object P17458: TPanel
  end
  object P17459: TPanel
  end
  object P17460: TPanel
  end
  object P17461: TPanel
  end
  object P17462: TPanel
  end
  object P17463: TPanel
  end
  object P17464: TPanel
  end
  object P17465: TPanel
  end
  object P17466: TPanel
  end
  object P17467: TPanel
  end
  object P17468: TPanel
  end
  object P17469: TPanel
  end
  object P17470: TPanel
  end
  object P17471: TPanel
  end
  object P17472: TPanel
  end
  object P17473: TPanel
  end
  object P17474: TPanel
  end
  object P17475: TPanel
  end
  object P17476: TPanel
  end
  object P17477: TPanel
  end
  object P17478: TPanel
  end
  object P17479: TPanel
  end
  object P17480: TPanel
  end
  object P17481: TPanel
  end
  object P17482: TPanel
  end
  object P17483: TPanel
  end
  object P17484: TPanel
  end
  object P17485: TPanel
  end
  object P17486: TPanel
  end
  object P17487: TPanel
  end
  object P17488: TPanel
  end
  object P17489: TPanel
  end
  object P17490: TPanel
  end
  object P17491: TPanel
  end
  object P17492: TPanel
  end
  object P17493: TPanel
  end
  object P17494: TPanel
  end
  object P17495: TPanel
  end
  object P17496: TPanel
  end
  object P17497: TPanel
  end
  object P17498: TPanel
  end
  object P17499: TPanel
  end
  object P17500: TPanel
  end
  object P17501: TPanel
  end
  object P17502: TPanel
  end
  object P17503: TPanel
  end
  object P17504: TPanel
  end
  object P17505: TPanel
  end
  object P17506: TPanel
  end
  object P17507: TPanel
  end
  object P17508: TPanel
  end
  object P17509: TPanel
  end
  object P17510: TPanel
  end
  object P17511: TPanel
  end
  object P17512: TPanel
  end
  object P17513: TPanel
  end
  object P17514: TPanel
  end
  object P17515: TPanel
  end
  object P17516: TPanel
  end
  object P17517: TPanel
  end
  object P17518: TPanel
  end
  object P17519: TPanel
  end
  object P17520: TPanel
  end
  object P17521: TPanel
  end
  object P17522: TPanel
  end
  object P17523: TPanel
  end
  object P17524: TPanel
  end
  object P17525: TPanel
  end
  object P17526: TPanel
  end
  object P17527: TPanel
  end
  object P17528: TPanel
  end
  object P17529: TPanel
  end
  object P17530: TPanel
  end
  object P17531: TPanel
  end
  object P17532: TPanel
  end
  object P17533: TPanel
  end
  object P17534: TPanel
  end
  object P17535: TPanel
  end
  object P17536: TPanel
  end
  object P17537: TPanel
  end
  object P17538: TPanel
  end
  object P17539: TPanel
  end
  object P17540: TPanel
  end
  object P17541: TPanel
  end
  object P17542: TPanel
  end
  object P17543: TPanel
  end
  object P17544: TPanel
  end
  object P17545: TPanel
  end
  object P17546: TPanel
  end
  object P17547: TPanel
  end
  object P17548: TPanel
  end
  object P17549: TPanel
  end
  object P17550: TPanel
  end
  object P17551: TPanel
  end
  object P17552: TPanel
  end
  object P17553: TPanel
  end
  object P17554: TPanel
  end
  object P17555: TPanel
  end
  object P17556: TPanel
  end
  object P17557: TPanel
  end
  object P17558: TPanel
  end
  object P17559: TPanel
  end
  object P17560: TPanel
  end
  object P17561: TPanel
  end
  object P17562: TPanel
  end
  object P17563: TPanel
  end
  object P17564: TPanel
  end
  object P17565: TPanel
  end
  object P17566: TPanel
  end
  object P17567: TPanel
  end
  object P17568: TPanel
  end
  object P17569: TPanel
  end
  object P17570: TPanel
  end
  object P17571: TPanel
  end
  object P17572: TPanel
  end
  object P17573: TPanel
  end
  object P17574: TPanel
  end
  object P17575: TPanel
  end
  object P17576: TPanel
  end
  object P17577: TPanel
  end
  object P17578: TPanel
  end
  object P17579: TPanel
  end
  object P17580: TPanel
  end
  object P17581: TPanel
  end
  object P17582: TPanel
  end
  object P17583: TPanel
  end
  object P17584: TPanel
  end
  object P17585: TPanel
  end
  object P17586: TPanel
  end
  object P17587: TPanel
  end
  object P17588: TPanel
  end
  object P17589: TPanel
  end
  object P17590: TPanel
  end
  object P17591: TPanel
  end
  object P17592: TPanel
  end
  object P17593: TPanel
  end
  object P17594: TPanel
  end
  object P17595: TPanel
  end
  object P17596: TPanel
  end
  object P17597: TPanel
  end
  object P17598: TPanel
  end
  object P17599: TPanel
  end
  object P17600: TPanel
  end
  object P17601: TPanel
  end
  object P17602: TPanel
  end
  object P17603: TPanel
  end
  object P17604: TPanel
  end
  object P17605: TPanel
  end
  object P17606: TPanel
  end
  object P17607: TPanel
  end
  object P17608: TPanel
  end
  object P17609: TPanel
  end
  object P17610: TPanel
  end
  object P17611: TPanel
  end
  object P17612: TPanel
  end
  object P17613: TPanel
  end
  object P17614: TPanel
  end
  object P17615: TPanel
  end
  object P17616: TPanel
  end
  object P17617: TPanel
  end
  object P17618: TPanel
  end
  object P17619: TPanel
  end
  object P17620: TPanel
  end
  object P17621: TPanel
  end
  object P17622: TPanel
  end
  object P17623: TPanel
  end
  object P17624: TPanel
  end
  object P17625: TPanel
  end
  object P17626: TPanel
  end
  object P17627: TPanel
  end
  object P17628: TPanel
  end
  object P17629: TPanel
  end
  object P17630: TPanel
  end
  object P17631: TPanel
  end
  object P17632: TPanel
  end
  object P17633: TPanel
  end
  object P17634: TPanel
  end
  object P17635: TPanel
  end
  object P17636: TPanel
  end
  object P17637: TPanel
  end
  object P17638: TPanel
  end
  object P17639: TPanel
  end
  object P17640: TPanel
  end
  object P17641: TPanel
  end
  object P17642: TPanel
  end
  object P17643: TPanel
  end
  object P17644: TPanel
  end
  object P17645: TPanel
  end
  object P17646: TPanel
  end
  object P17647: TPanel
  end
  object P17648: TPanel
  end
  object P17649: TPanel
  end
  object P17650: TPanel
  end
  object P17651: TPanel
  end
  object P17652: TPanel
  end
  object P17653: TPanel
  end
  object P17654: TPanel
  end
  object P17655: TPanel
  end
  object P17656: TPanel
  end
  object P17657: TPanel
  end
  object P17658: TPanel
  end
  object P17659: TPanel
  end
  object P17660: TPanel
  end
  object P17661: TPanel
  end
  object P17662: TPanel
  end
  object P17663: TPanel
  end
  object P17664: TPanel
  end
  object P17665: TPanel
  end
  object P17666: TPanel
  end
  object P17667: TPanel
  end
  object P17668: TPanel
  end
  object P17669: TPanel
  end
  object P17670: TPanel
  end
  object P17671: TPanel
  end
  object P17672: TPanel
  end
  object P17673: TPanel
  end
  object P17674: TPanel
  end
  object P17675: TPanel
  end
  object P17676: TPanel
  end
  object P17677: TPanel
  end
  object P17678: TPanel
  end
  object P17679: TPanel
  end
  object P17680: TPanel
  end
  object P17681: TPanel
  end
  object P17682: TPanel
  end
  object P17683: TPanel
  end
  object P17684: TPanel
  end
  object P17685: TPanel
  end
  object P17686: TPanel
  end
  object P17687: TPanel
  end
  object P17688: TPanel
  end
  object P17689: TPanel
  end
  object P17690: TPanel
  end
  object P17691: TPanel
  end
  object P17692: TPanel
  end
  object P17693: TPanel
  end
  object P17694: TPanel
  end
  object P17695: TPanel
  end
  object P17696: TPanel
  end
  object P17697: TPanel
  end
  object P17698: TPanel
  end
  object P17699: TPanel
  end
  object P17700: TPanel
  end
  object P17701: TPanel
  end
  object P17702: TPanel
  end
  object P17703: TPanel
  end
  object P17704: TPanel
  end
  object P17705: TPanel
  end
  object P17706: TPanel
  end
  object P17707: TPanel
  end
  object P17708: TPanel
  end
  object P17709: TPanel
  end
  object P17710: TPanel
  end
  object P17711: TPanel
  end
  object P17712: TPanel
  end
  object P17713: TPanel
  end
  object P17714: TPanel
  end
  object P17715: TPanel
  end
  object P17716: TPanel
  end
  object P17717: TPanel
  end
  object P17718: TPanel
  end
  object P17719: TPanel
  end
  object P17720: TPanel
  end
  object P17721: TPanel
  end
  object P17722: TPanel
  end
  object P17723: TPanel
  end
  object P17724: TPanel
  end
  object P17725: TPanel
  end
  object P17726: TPanel
  end
  object P17727: TPanel
  end
  object P17728: TPanel
  end
  object P17729: TPanel
  end
  object P17730: TPanel
  end
  object P17731: TPanel
  end
  object P17732: TPanel
  end
  object P17733: TPanel
  end
  object P17734: TPanel
  end
  object P17735: TPanel
  end
  object P17736: TPanel
  end
  object P17737: TPanel
  end
  object P17738: TPanel
  end
  object P17739: TPanel
  end
  object P17740: TPanel
  end
  object P17741: TPanel
  end
  object P17742: TPanel
  end
  object P17743: TPanel
  end
  object P17744: TPanel
  end
  object P17745: TPanel
  end
  object P17746: TPanel
  end
  object P17747: TPanel
  end
  object P17748: TPanel
  end
  object P17749: TPanel
  end
  object P17750: TPanel
  end
  object P17751: TPanel
  end
  object P17752: TPanel
  end
  object P17753: TPanel
  end
  object P17754: TPanel
  end
  object P17755: TPanel
  end
  object P17756: TPanel
  end
  object P17757: TPanel
  end
  object P17758: TPanel
  end
  object P17759: TPanel
  end
  object P17760: TPanel
  end
  object P17761: TPanel
  end
  object P17762: TPanel
  end
  object P17763: TPanel
  end
  object P17764: TPanel
  end
  object P17765: TPanel
  end
  object P17766: TPanel
  end
  object P17767: TPanel
  end
  object P17768: TPanel
  end
  object P17769: TPanel
  end
  object P17770: TPanel
  end
  object P17771: TPanel
  end
  object P17772: TPanel
  end
  object P17773: TPanel
  end
  object P17774: TPanel
  end
  object P17775: TPanel
  end
  object P17776: TPanel
  end
  object P17777: TPanel
  end
  object P17778: TPanel
  end
  object P17779: TPanel
  end
  object P17780: TPanel
  end
  object P17781: TPanel
  end
  object P17782: TPanel
  end
  object P17783: TPanel
  end
  object P17784: TPanel
  end
  object P17785: TPanel
  end
  object P17786: TPanel
  end
  object P17787: TPanel
  end
  object P17788: TPanel
  end
  object P17789: TPanel
  end
  object P17790: TPanel
  end
  object P17791: TPanel
  end
  object P17792: TPanel
  end
  object P17793: TPanel
  end
  object P17794: TPanel
  end
  object P17795: TPanel
  end
  object P17796: TPanel
  end
  object P17797: TPanel
  end
  object P17798: TPanel
  end
  object P17799: TPanel
  end
  object P17800: TPanel
  end
  object P17801: TPanel
  end
  object P17802: TPanel
  end
  object P17803: TPanel
  end
  object P17804: TPanel
  end
  object P17805: TPanel
  end
  object P17806: TPanel
  end
  object P17807: TPanel
  end
  object P17808: TPanel
  end
  object P17809: TPanel
  end
  object P17810: TPanel
  end
  object P17811: TPanel
  end
  object P17812: TPanel
  end
  object P17813: TPanel
  end
  object P17814: TPanel
  end
  object P17815: TPanel
  end
  object P17816: TPanel
  end
  object P17817: TPanel
  end
  object P17818: TPanel
  end
  object P17819: TPanel
  end
  object P17820: TPanel
  end
  object P17821: TPanel
  end
  object P17822: TPanel
  end
  object P17823: TPanel
  end
  object P17824: TPanel
  end
  object P17825: TPanel
  end
  object P17826: TPanel
  end
  object P17827: TPanel
  end
  object P17828: TPanel
  end
  object P17829: TPanel
  end
  object P17830: TPanel
  end
  object P17831: TPanel
  end
  object P17832: TPanel
  end
  object P17833: TPanel
  end
  object P17834: TPanel
  end
  object P17835: TPanel
  end
  object P17836: TPanel
  end
  object P17837: TPanel
  end
  object P17838: TPanel
  end
  object P17839: TPanel
  end
  object P17840: TPanel
  end
  object P17841: TPanel
  end
  object P17842: TPanel
  end
  object P17843: TPanel
  end
  object P17844: TPanel
  end
  object P17845: TPanel
  end
  object P17846: TPanel
  end
  object P17847: TPanel
  end
  object P17848: TPanel
  end
  object P17849: TPanel
  end
  object P17850: TPanel
  end
  object P17851: TPanel
  end
  object P17852: TPanel
  end
  object P17853: TPanel
  end
  object P17854: TPanel
  end
  object P17855: TPanel
  end
  object P17856: TPanel
  end
  object P17857: TPanel
  end
  object P17858: TPanel
  end
  object P17859: TPanel
  end
  object P17860: TPanel
  end
  object P17861: TPanel
  end
  object P17862: TPanel
  end
  object P17863: TPanel
  end
  object P17864: TPanel
  end
  object P17865: TPanel
  end
  object P17866: TPanel
  end
  object P17867: TPanel
  end
  object P17868: TPanel
  end
  object P17869: TPanel
  end
  object P17870: TPanel
  end
  object P17871: TPanel
  end
  object P17872: TPanel
  end
  object P17873: TPanel
  end
  object P17874: TPanel
  end
  object P17875: TPanel
  end
  object P17876: TPanel
  end
  object P17877: TPanel
  end
  object P17878: TPanel
  end
  object P17879: TPanel
  end
  object P17880: TPanel
  end
  object P17881: TPanel
  end
  object P17882: TPanel
  end
  object P17883: TPanel
  end
  object P17884: TPanel
  end
  object P17885: TPanel
  end
  object P17886: TPanel
  end
  object P17887: TPanel
  end
  object P17888: TPanel
  end
  object P17889: TPanel
  end
  object P17890: TPanel
  end
  object P17891: TPanel
  end
  object P17892: TPanel
  end
  object P17893: TPanel
  end
  object P17894: TPanel
  end
  object P17895: TPanel
  end
  object P17896: TPanel
  end
  object P17897: TPanel
  end
  object P17898: TPanel
  end
  object P17899: TPanel
  end
  object P17900: TPanel
  end
  object P17901: TPanel
  end
  object P17902: TPanel
  end
  object P17903: TPanel
  end
  object P17904: TPanel
  end
  object P17905: TPanel
  end
  object P17906: TPanel
  end
  object P17907: TPanel
  end
  object P17908: TPanel
  end
  object P17909: TPanel
  end
  object P17910: TPanel
  end
  object P17911: TPanel
  end
  object P17912: TPanel
  end
  object P17913: TPanel
  end
  object P17914: TPanel
  end
  object P17915: TPanel
  end
  object P17916: TPanel
  end
  object P17917: TPanel
  end
  object P17918: TPanel
  end
  object P17919: TPanel
  end
  object P17920: TPanel
  end
  object P17921: TPanel
  end
  object P17922: TPanel
  end
  object P17923: TPanel
  end
  object P17924: TPanel
  end
  object P17925: TPanel
  end
  object P17926: TPanel
  end
  object P17927: TPanel
  end
  object P17928: TPanel
  end
  object P17929: TPanel
  end
  object P17930: TPanel
  end
  object P17931: TPanel
  end
  object P17932: TPanel
  end
  object P17933: TPanel
  end
  object P17934: TPanel
  end
  object P17935: TPanel
  end
  object P17936: TPanel
  end
  object P17937: TPanel
  end
  object P17938: TPanel
  end
  object P17939: TPanel
  end
  object P17940: TPanel
  end
  object P17941: TPanel
  end
  object P17942: TPanel
  end
  object P17943: TPanel
  end
  object P17944: TPanel
  end
  object P17945: TPanel
  end
  object P17946: TPanel
  end
  object P17947: TPanel
  end
  object P17948: TPanel
  end
  object P17949: TPanel
  end
  object P17950: TPanel
  end
  object P17951: TPanel
  end
  object P17952: TPanel
  end
  object P17953: TPanel
  end
  object P17954: TPanel
  end
  object P17955: TPanel
  end
  object P17956: TPanel
  end
  object P17957: TPanel
  end
  object P17958: TPanel
  end
  object P17959: TPanel
  end
  object P17960: TPanel
  end
  object P17961: TPanel
  end
  object P17962: TPanel
  end
  object P17963: TPanel
  end
  object P17964: TPanel
  end
  object P17965: TPanel
  end
  object P17966: TPanel
  end
  object P17967: TPanel
  end
  object P17968: TPanel
  end
  object P17969: TPanel
  end
  object P17970: TPanel
  end
  object P17971: TPanel
  end
  object P17972: TPanel
  end
  object P17973: TPanel
  end
  object P17974: TPanel
  end
  object P17975: TPanel
  end
  object P17976: TPanel
  end
  object P17977: TPanel
  end
  object P17978: TPanel
  end
  object P17979: TPanel
  end
  object P17980: TPanel
  end
  object P17981: TPanel
  end
  object P17982: TPanel
  end
  object P17983: TPanel
  end
  object P17984: TPanel
  end
  object P17985: TPanel
  end
  object P17986: TPanel
  end
  object P17987: TPanel
  end
  object P17988: TPanel
  end
  object P17989: TPanel
  end
  object P17990: TPanel
  end
  object P17991: TPanel
  end
  object P17992: TPanel
  end
  object P17993: TPanel
  end
  object P17994: TPanel
  end
  object P17995: TPanel
  end
  object P17996: TPanel
  end
  object P17997: TPanel
  end
  object P17998: TPanel
  end
  object P17999: TPanel
  end
  object P18000: TPanel
  end
  object P18001: TPanel
  end
  object P18002: TPanel
  end
  object P18003: TPanel
  end
  object P18004: TPanel
  end
  object P18005: TPanel
  end
  object P18006: TPanel
  end
  object P18007: TPanel
  end
  object P18008: TPanel
  end
  object P18009: TPanel
  end
  object P18010: TPanel
  end
  object P18011: TPanel
  end
  object P18012: TPanel
  end
  object P18013: TPanel
  end
  object P18014: TPanel
  end
  object P18015: TPanel
  end
  object P18016: TPanel
  end
  object P18017: TPanel
  end
  object P18018: TPanel
  end
  object P18019: TPanel
  end
  object P18020: TPanel
  end
  object P18021: TPanel
  end
  object P18022: TPanel
  end
  object P18023: TPanel
  end
  object P18024: TPanel
  end
  object P18025: TPanel
  end
  object P18026: TPanel
  end
  object P18027: TPanel
  end
  object P18028: TPanel
  end
  object P18029: TPanel
  end
  object P18030: TPanel
  end
  object P18031: TPanel
  end
  object P18032: TPanel
  end
  object P18033: TPanel
  end
  object P18034: TPanel
  end
  object P18035: TPanel
  end
  object P18036: TPanel
  end
  object P18037: TPanel
  end
  object P18038: TPanel
  end
  object P18039: TPanel
  end
  object P18040: TPanel
  end
  object P18041: TPanel
  end
  object P18042: TPanel
  end
  object P18043: TPanel
  end
  object P18044: TPanel
  end
  object P18045: TPanel
  end
  object P18046: TPanel
  end
  object P18047: TPanel
  end
  object P18048: TPanel
  end
  object P18049: TPanel
  end
  object P18050: TPanel
  end
  object P18051: TPanel
  end
  object P18052: TPanel
  end
  object P18053: TPanel
  end
  object P18054: TPanel
  end
  object P18055: TPanel
  end
  object P18056: TPanel
  end
  object P18057: TPanel
  end
  object P18058: TPanel
  end
  object P18059: TPanel
  end
  object P18060: TPanel
  end
  object P18061: TPanel
  end
  object P18062: TPanel
  end
  object P18063: TPanel
  end
  object P18064: TPanel
  end
  object P18065: TPanel
  end
  object P18066: TPanel
  end
  object P18067: TPanel
  end
  object P18068: TPanel
  end
  object P18069: TPanel
  end
  object P18070: TPanel
  end
  object P18071: TPanel
  end
  object P18072: TPanel
  end
  object P18073: TPanel
  end
  object P18074: TPanel
  end
  object P18075: TPanel
  end
  object P18076: TPanel
  end
  object P18077: TPanel
  end
  object P18078: TPanel
  end
  object P18079: TPanel
  end
  object P18080: TPanel
  end
  object P18081: TPanel
  end
  object P18082: TPanel
  end
  object P18083: TPanel
  end
  object P18084: TPanel
  end
  object P18085: TPanel
  end
  object P18086: TPanel
  end
  object P18087: TPanel
  end
  object P18088: TPanel
  end
  object P18089: TPanel
  end
  object P18090: TPanel
  end
  object P18091: TPanel
  end
  object P18092: TPanel
  end
  object P18093: TPanel
  end
  object P18094: TPanel
  end
  object P18095: TPanel
  end
  object P18096: TPanel
  end
  object P18097: TPanel
  end
  object P18098: TPanel
  end
  object P18099: TPanel
  end
  object P18100: TPanel
  end
  object P18101: TPanel
  end
  object P18102: TPanel
  end
  object P18103: TPanel
  end
  object P18104: TPanel
  end
  object P18105: TPanel
  end
  object P18106: TPanel
  end
  object P18107: TPanel
  end
  object P18108: TPanel
  end
  object P18109: TPanel
  end
  object P18110: TPanel
  end
  object P18111: TPanel
  end
  object P18112: TPanel
  end
  object P18113: TPanel
  end
  object P18114: TPanel
  end
  object P18115: TPanel
  end
  object P18116: TPanel
  end
  object P18117: TPanel
  end
  object P18118: TPanel
  end
  object P18119: TPanel
  end
  object P18120: TPanel
  end
  object P18121: TPanel
  end
  object P18122: TPanel
  end
  object P18123: TPanel
  end
  object P18124: TPanel
  end
  object P18125: TPanel
  end
  object P18126: TPanel
  end
  object P18127: TPanel
  end
  object P18128: TPanel
  end
  object P18129: TPanel
  end
  object P18130: TPanel
  end
  object P18131: TPanel
  end
  object P18132: TPanel
  end
  object P18133: TPanel
  end
  object P18134: TPanel
  end
  object P18135: TPanel
  end
  object P18136: TPanel
  end
  object P18137: TPanel
  end
  object P18138: TPanel
  end
  object P18139: TPanel
  end
  object P18140: TPanel
  end
  object P18141: TPanel
  end
  object P18142: TPanel
  end
  object P18143: TPanel
  end
  object P18144: TPanel
  end
  object P18145: TPanel
  end
  object P18146: TPanel
  end
  object P18147: TPanel
  end
  object P18148: TPanel
  end
  object P18149: TPanel
  end
  object P18150: TPanel
  end
  object P18151: TPanel
  end
  object P18152: TPanel
  end
  object P18153: TPanel
  end
  object P18154: TPanel
  end
  object P18155: TPanel
  end
  object P18156: TPanel
  end
  object P18157: TPanel
  end
  object P18158: TPanel
  end
  object P18159: TPanel
  end
  object P18160: TPanel
  end
  object P18161: TPanel
  end
  object P18162: TPanel
  end
  object P18163: TPanel
  end
  object P18164: TPanel
  end
  object P18165: TPanel
  end
  object P18166: TPanel
  end
  object P18167: TPanel
  end
  object P18168: TPanel
  end
  object P18169: TPanel
  end
  object P18170: TPanel
  end
  object P18171: TPanel
  end
  object P18172: TPanel
  end
  object P18173: TPanel
  end
  object P18174: TPanel
  end
  object P18175: TPanel
  end
  object P18176: TPanel
  end
  object P18177: TPanel
  end
  object P18178: TPanel
  end
  object P18179: TPanel
  end
  object P18180: TPanel
  end
  object P18181: TPanel
  end
  object P18182: TPanel
  end
  object P18183: TPanel
  end
  object P18184: TPanel
  end
  object P18185: TPanel
  end
  object P18186: TPanel
  end
  object P18187: TPanel
  end
  object P18188: TPanel
  end
  object P18189: TPanel
  end
  object P18190: TPanel
  end
  object P18191: TPanel
  end
  object P18192: TPanel
  end
  object P18193: TPanel
  end
  object P18194: TPanel
  end
  object P18195: TPanel
  end
  object P18196: TPanel
  end
  object P18197: TPanel
  end
  object P18198: TPanel
  end
  object P18199: TPanel
  end
  object P18200: TPanel
  end
  object P18201: TPanel
  end
  object P18202: TPanel
  end
  object P18203: TPanel
  end
  object P18204: TPanel
  end
  object P18205: TPanel
  end
  object P18206: TPanel
  end
  object P18207: TPanel
  end
  object P18208: TPanel
  end
  object P18209: TPanel
  end
  object P18210: TPanel
  end
  object P18211: TPanel
  end
  object P18212: TPanel
  end
  object P18213: TPanel
  end
  object P18214: TPanel
  end
  object P18215: TPanel
  end
  object P18216: TPanel
  end
  object P18217: TPanel
  end
  object P18218: TPanel
  end
  object P18219: TPanel
  end
  object P18220: TPanel
  end
  object P18221: TPanel
  end
  object P18222: TPanel
  end
  object P18223: TPanel
  end
  object P18224: TPanel
  end
  object P18225: TPanel
  end
  object P18226: TPanel
  end
  object P18227: TPanel
  end
  object P18228: TPanel
  end
  object P18229: TPanel
  end
  object P18230: TPanel
  end
  object P18231: TPanel
  end
  object P18232: TPanel
  end
  object P18233: TPanel
  end
  object P18234: TPanel
  end
  object P18235: TPanel
  end
  object P18236: TPanel
  end
  object P18237: TPanel
  end
  object P18238: TPanel
  end
  object P18239: TPanel
  end
  object P18240: TPanel
  end
  object P18241: TPanel
  end
  object P18242: TPanel
  end
  object P18243: TPanel
  end
  object P18244: TPanel
  end
  object P18245: TPanel
  end
  object P18246: TPanel
  end
  object P18247: TPanel
  end
  object P18248: TPanel
  end
  object P18249: TPanel
  end
  object P18250: TPanel
  end
  object P18251: TPanel
  end
  object P18252: TPanel
  end
  object P18253: TPanel
  end
  object P18254: TPanel
  end
  object P18255: TPanel
  end
  object P18256: TPanel
  end
  object P18257: TPanel
  end
  object P18258: TPanel
  end
  object P18259: TPanel
  end
  object P18260: TPanel
  end
  object P18261: TPanel
  end
  object P18262: TPanel
  end
  object P18263: TPanel
  end
  object P18264: TPanel
  end
  object P18265: TPanel
  end
  object P18266: TPanel
  end
  object P18267: TPanel
  end
  object P18268: TPanel
  end
  object P18269: TPanel
  end
  object P18270: TPanel
  end
  object P18271: TPanel
  end
  object P18272: TPanel
  end
  object P18273: TPanel
  end
  object P18274: TPanel
  end
  object P18275: TPanel
  end
  object P18276: TPanel
  end
  object P18277: TPanel
  end
  object P18278: TPanel
  end
  object P18279: TPanel
  end
  object P18280: TPanel
  end
  object P18281: TPanel
  end
  object P18282: TPanel
  end
  object P18283: TPanel
  end
  object P18284: TPanel
  end
  object P18285: TPanel
  end
  object P18286: TPanel
  end
  object P18287: TPanel
  end
  object P18288: TPanel
  end
  object P18289: TPanel
  end
  object P18290: TPanel
  end
  object P18291: TPanel
  end
  object P18292: TPanel
  end
  object P18293: TPanel
  end
  object P18294: TPanel
  end
  object P18295: TPanel
  end
  object P18296: TPanel
  end
  object P18297: TPanel
  end
  object P18298: TPanel
  end
  object P18299: TPanel
  end
  object P18300: TPanel
  end
  object P18301: TPanel
  end
  object P18302: TPanel
  end
  object P18303: TPanel
  end
  object P18304: TPanel
  end
  object P18305: TPanel
  end
  object P18306: TPanel
  end
  object P18307: TPanel
  end
  object P18308: TPanel
  end
  object P18309: TPanel
  end
  object P18310: TPanel
  end
  object P18311: TPanel
  end
  object P18312: TPanel
  end
  object P18313: TPanel
  end
  object P18314: TPanel
  end
  object P18315: TPanel
  end
  object P18316: TPanel
  end
  object P18317: TPanel
  end
  object P18318: TPanel
  end
  object P18319: TPanel
  end
  object P18320: TPanel
  end
  object P18321: TPanel
  end
  object P18322: TPanel
  end
  object P18323: TPanel
  end
  object P18324: TPanel
  end
  object P18325: TPanel
  end
  object P18326: TPanel
  end
  object P18327: TPanel
  end
  object P18328: TPanel
  end
  object P18329: TPanel
  end
  object P18330: TPanel
  end
  object P18331: TPanel
  end
  object P18332: TPanel
  end
  object P18333: TPanel
  end
  object P18334: TPanel
  end
  object P18335: TPanel
  end
  object P18336: TPanel
  end
  object P18337: TPanel
  end
  object P18338: TPanel
  end
  object P18339: TPanel
  end
  object P18340: TPanel
  end
  object P18341: TPanel
  end
  object P18342: TPanel
  end
  object P18343: TPanel
  end
  object P18344: TPanel
  end
  object P18345: TPanel
  end
  object P18346: TPanel
  end
  object P18347: TPanel
  end
  object P18348: TPanel
  end
  object P18349: TPanel
  end
  object P18350: TPanel
  end
  object P18351: TPanel
  end
  object P18352: TPanel
  end
  object P18353: TPanel
  end
  object P18354: TPanel
  end
  object P18355: TPanel
  end
  object P18356: TPanel
  end
  object P18357: TPanel
  end
  object P18358: TPanel
  end
  object P18359: TPanel
  end
  object P18360: TPanel
  end
  object P18361: TPanel
  end
  object P18362: TPanel
  end
  object P18363: TPanel
  end
  object P18364: TPanel
  end
  object P18365: TPanel
  end
  object P18366: TPanel
  end
  object P18367: TPanel
  end
  object P18368: TPanel
  end
  object P18369: TPanel
  end
  object P18370: TPanel
  end
  object P18371: TPanel
  end
  object P18372: TPanel
  end
  object P18373: TPanel
  end
  object P18374: TPanel
  end
  object P18375: TPanel
  end
  object P18376: TPanel
  end
  object P18377: TPanel
  end
  object P18378: TPanel
  end
  object P18379: TPanel
  end
  object P18380: TPanel
  end
  object P18381: TPanel
  end
  object P18382: TPanel
  end
  object P18383: TPanel
  end
  object P18384: TPanel
  end
  object P18385: TPanel
  end
  object P18386: TPanel
  end
  object P18387: TPanel
  end
  object P18388: TPanel
  end
  object P18389: TPanel
  end
  object P18390: TPanel
  end
  object P18391: TPanel
  end
  object P18392: TPanel
  end
  object P18393: TPanel
  end
  object P18394: TPanel
  end
  object P18395: TPanel
  end
  object P18396: TPanel
  end
  object P18397: TPanel
  end
  object P18398: TPanel
  end
  object P18399: TPanel
  end
  object P18400: TPanel
  end
  object P18401: TPanel
  end
  object P18402: TPanel
  end
  object P18403: TPanel
  end
  object P18404: TPanel
  end
  object P18405: TPanel
  end
  object P18406: TPanel
  end
  object P18407: TPanel
  end
  object P18408: TPanel
  end
  object P18409: TPanel
  end
  object P18410: TPanel
  end
  object P18411: TPanel
  end
  object P18412: TPanel
  end
  object P18413: TPanel
  end
  object P18414: TPanel
  end
  object P18415: TPanel
  end
  object P18416: TPanel
  end
  object P18417: TPanel
  end
  object P18418: TPanel
  end
  object P18419: TPanel
  end
  object P18420: TPanel
  end
  object P18421: TPanel
  end
  object P18422: TPanel
  end
  object P18423: TPanel
  end
  object P18424: TPanel
  end
  object P18425: TPanel
  end
  object P18426: TPanel
  end
  object P18427: TPanel
  end
  object P18428: TPanel
  end
  object P18429: TPanel
  end
  object P18430: TPanel
  end
  object P18431: TPanel
  end
  object P18432: TPanel
  end
  object P18433: TPanel
  end
  object P18434: TPanel
  end
  object P18435: TPanel
  end
  object P18436: TPanel
  end
  object P18437: TPanel
  end
  object P18438: TPanel
  end
  object P18439: TPanel
  end
  object P18440: TPanel
  end
  object P18441: TPanel
  end
  object P18442: TPanel
  end
  object P18443: TPanel
  end
  object P18444: TPanel
  end
  object P18445: TPanel
  end
  object P18446: TPanel
  end
  object P18447: TPanel
  end
  object P18448: TPanel
  end
  object P18449: TPanel
  end
  object P18450: TPanel
  end
  object P18451: TPanel
  end
  object P18452: TPanel
  end
  object P18453: TPanel
  end
  object P18454: TPanel
  end
  object P18455: TPanel
  end
  object P18456: TPanel
  end
  object P18457: TPanel
  end
  object P18458: TPanel
  end
  object P18459: TPanel
  end
  object P18460: TPanel
  end
  object P18461: TPanel
  end
  object P18462: TPanel
  end
  object P18463: TPanel
  end
  object P18464: TPanel
  end
  object P18465: TPanel
  end
  object P18466: TPanel
  end
  object P18467: TPanel
  end
  object P18468: TPanel
  end
  object P18469: TPanel
  end
  object P18470: TPanel
  end
  object P18471: TPanel
  end
  object P18472: TPanel
  end
  object P18473: TPanel
  end
  object P18474: TPanel
  end
  object P18475: TPanel
  end
  object P18476: TPanel
  end
  object P18477: TPanel
  end
  object P18478: TPanel
  end
  object P18479: TPanel
  end
  object P18480: TPanel
  end
  object P18481: TPanel
  end
  object P18482: TPanel
  end
  object P18483: TPanel
  end
  object P18484: TPanel
  end
  object P18485: TPanel
  end
  object P18486: TPanel
  end
  object P18487: TPanel
  end
  object P18488: TPanel
  end
  object P18489: TPanel
  end
  object P18490: TPanel
  end
  object P18491: TPanel
  end
  object P18492: TPanel
  end
  object P18493: TPanel
  end
  object P18494: TPanel
  end
  object P18495: TPanel
  end
  object P18496: TPanel
  end
  object P18497: TPanel
  end
  object P18498: TPanel
  end
  object P18499: TPanel
  end
  object P18500: TPanel
  end
  object P18501: TPanel
  end
  object P18502: TPanel
  end
  object P18503: TPanel
  end
  object P18504: TPanel
  end
  object P18505: TPanel
  end
  object P18506: TPanel
  end
  object P18507: TPanel
  end
  object P18508: TPanel
  end
  object P18509: TPanel
  end
  object P18510: TPanel
  end
  object P18511: TPanel
  end
  object P18512: TPanel
  end
  object P18513: TPanel
  end
  object P18514: TPanel
  end
  object P18515: TPanel
  end
  object P18516: TPanel
  end
  object P18517: TPanel
  end
  object P18518: TPanel
  end
  object P18519: TPanel
  end
  object P18520: TPanel
  end
  object P18521: TPanel
  end
  object P18522: TPanel
  end
  object P18523: TPanel
  end
  object P18524: TPanel
  end
  object P18525: TPanel
  end
  object P18526: TPanel
  end
  object P18527: TPanel
  end
  object P18528: TPanel
  end
  object P18529: TPanel
  end
  object P18530: TPanel
  end
  object P18531: TPanel
  end
  object P18532: TPanel
  end
  object P18533: TPanel
  end
  object P18534: TPanel
  end
  object P18535: TPanel
  end
  object P18536: TPanel
  end
  object P18537: TPanel
  end
  object P18538: TPanel
  end
  object P18539: TPanel
  end
  object P18540: TPanel
  end
  object P18541: TPanel
  end
  object P18542: TPanel
  end
  object P18543: TPanel
  end
  object P18544: TPanel
  end
  object P18545: TPanel
  end
  object P18546: TPanel
  end
  object P18547: TPanel
  end
  object P18548: TPanel
  end
  object P18549: TPanel
  end
  object P18550: TPanel
  end
  object P18551: TPanel
  end
  object P18552: TPanel
  end
  object P18553: TPanel
  end
  object P18554: TPanel
  end
  object P18555: TPanel
  end
  object P18556: TPanel
  end
  object P18557: TPanel
  end
  object P18558: TPanel
  end
  object P18559: TPanel
  end
  object P18560: TPanel
  end
  object P18561: TPanel
  end
  object P18562: TPanel
  end
  object P18563: TPanel
  end
  object P18564: TPanel
  end
  object P18565: TPanel
  end
  object P18566: TPanel
  end
  object P18567: TPanel
  end
  object P18568: TPanel
  end
  object P18569: TPanel
  end
  object P18570: TPanel
  end
  object P18571: TPanel
  end
  object P18572: TPanel
  end
  object P18573: TPanel
  end
  object P18574: TPanel
  end
  object P18575: TPanel
  end
  object P18576: TPanel
  end
  object P18577: TPanel
  end
  object P18578: TPanel
  end
  object P18579: TPanel
  end
  object P18580: TPanel
  end
  object P18581: TPanel
  end
  object P18582: TPanel
  end
  object P18583: TPanel
  end
  object P18584: TPanel
  end
  object P18585: TPanel
  end
  object P18586: TPanel
  end
  object P18587: TPanel
  end
  object P18588: TPanel
  end
  object P18589: TPanel
  end
  object P18590: TPanel
  end
  object P18591: TPanel
  end
  object P18592: TPanel
  end
  object P18593: TPanel
  end
  object P18594: TPanel
  end
  object P18595: TPanel
  end
  object P18596: TPanel
  end
  object P18597: TPanel
  end
  object P18598: TPanel
  end
  object P18599: TPanel
  end
  object P18600: TPanel
  end
  object P18601: TPanel
  end
  object P18602: TPanel
  end
  object P18603: TPanel
  end
  object P18604: TPanel
  end
  object P18605: TPanel
  end
  object P18606: TPanel
  end
  object P18607: TPanel
  end
  object P18608: TPanel
  end
  object P18609: TPanel
  end
  object P18610: TPanel
  end
  object P18611: TPanel
  end
  object P18612: TPanel
  end
  object P18613: TPanel
  end
  object P18614: TPanel
  end
  object P18615: TPanel
  end
  object P18616: TPanel
  end
  object P18617: TPanel
  end
  object P18618: TPanel
  end
  object P18619: TPanel
  end
  object P18620: TPanel
  end
  object P18621: TPanel
  end
  object P18622: TPanel
  end
  object P18623: TPanel
  end
  object P18624: TPanel
  end
  object P18625: TPanel
  end
  object P18626: TPanel
  end
  object P18627: TPanel
  end
  object P18628: TPanel
  end
  object P18629: TPanel
  end
  object P18630: TPanel
  end
  object P18631: TPanel
  end
  object P18632: TPanel
  end
  object P18633: TPanel
  end
  object P18634: TPanel
  end
  object P18635: TPanel
  end
  object P18636: TPanel
  end
  object P18637: TPanel
  end
  object P18638: TPanel
  end
  object P18639: TPanel
  end
  object P18640: TPanel
  end
  object P18641: TPanel
  end
  object P18642: TPanel
  end
  object P18643: TPanel
  end
  object P18644: TPanel
  end
  object P18645: TPanel
  end
  object P18646: TPanel
  end
  object P18647: TPanel
  end
  object P18648: TPanel
  end
  object P18649: TPanel
  end
  object P18650: TPanel
  end
  object P18651: TPanel
  end
  object P18652: TPanel
  end
  object P18653: TPanel
  end
  object P18654: TPanel
  end
  object P18655: TPanel
  end
  object P18656: TPanel
  end
  object P18657: TPanel
  end
  object P18658: TPanel
  end
  object P18659: TPanel
  end
  object P18660: TPanel
  end
  object P18661: TPanel
  end
  object P18662: TPanel
  end
  object P18663: TPanel
  end
  object P18664: TPanel
  end
  object P18665: TPanel
  end
  object P18666: TPanel
  end
  object P18667: TPanel
  end
  object P18668: TPanel
  end
  object P18669: TPanel
  end
  object P18670: TPanel
  end
  object P18671: TPanel
  end
  object P18672: TPanel
  end
  object P18673: TPanel
  end
  object P18674: TPanel
  end
  object P18675: TPanel
  end
  object P18676: TPanel
  end
  object P18677: TPanel
  end
  object P18678: TPanel
  end
  object P18679: TPanel
  end
  object P18680: TPanel
  end
  object P18681: TPanel
  end
  object P18682: TPanel
  end
  object P18683: TPanel
  end
  object P18684: TPanel
  end
  object P18685: TPanel
  end
  object P18686: TPanel
  end
  object P18687: TPanel
  end
  object P18688: TPanel
  end
  object P18689: TPanel
  end
  object P18690: TPanel
  end
  object P18691: TPanel
  end
  object P18692: TPanel
  end
  object P18693: TPanel
  end
  object P18694: TPanel
  end
  object P18695: TPanel
  end
  object P18696: TPanel
  end
  object P18697: TPanel
  end
  object P18698: TPanel
  end
  object P18699: TPanel
  end
  object P18700: TPanel
  end
  object P18701: TPanel
  end
  object P18702: TPanel
  end
  object P18703: TPanel
  end
  object P18704: TPanel
  end
  object P18705: TPanel
  end
  object P18706: TPanel
  end
  object P18707: TPanel
  end
  object P18708: TPanel
  end
  object P18709: TPanel
  end
  object P18710: TPanel
  end
  object P18711: TPanel
  end
  object P18712: TPanel
  end
  object P18713: TPanel
  end
  object P18714: TPanel
  end
  object P18715: TPanel
  end
  object P18716: TPanel
  end
  object P18717: TPanel
  end
  object P18718: TPanel
  end
  object P18719: TPanel
  end
  object P18720: TPanel
  end
  object P18721: TPanel
  end
  object P18722: TPanel
  end
  object P18723: TPanel
  end
  object P18724: TPanel
  end
  object P18725: TPanel
  end
  object P18726: TPanel
  end
  object P18727: TPanel
  end
  object P18728: TPanel
  end
  object P18729: TPanel
  end
  object P18730: TPanel
  end
  object P18731: TPanel
  end
  object P18732: TPanel
  end
  object P18733: TPanel
  end
  object P18734: TPanel
  end
  object P18735: TPanel
  end
  object P18736: TPanel
  end
  object P18737: TPanel
  end
  object P18738: TPanel
  end
  object P18739: TPanel
  end
  object P18740: TPanel
  end
  object P18741: TPanel
  end
  object P18742: TPanel
  end
  object P18743: TPanel
  end
  object P18744: TPanel
  end
  object P18745: TPanel
  end
  object P18746: TPanel
  end
  object P18747: TPanel
  end
  object P18748: TPanel
  end
  object P18749: TPanel
  end
  object P18750: TPanel
  end
  object P18751: TPanel
  end
  object P18752: TPanel
  end
  object P18753: TPanel
  end
  object P18754: TPanel
  end
  object P18755: TPanel
  end
  object P18756: TPanel
  end
  object P18757: TPanel
  end
  object P18758: TPanel
  end
  object P18759: TPanel
  end
  object P18760: TPanel
  end
  object P18761: TPanel
  end
  object P18762: TPanel
  end
  object P18763: TPanel
  end
  object P18764: TPanel
  end
  object P18765: TPanel
  end
  object P18766: TPanel
  end
  object P18767: TPanel
  end
  object P18768: TPanel
  end
  object P18769: TPanel
  end
  object P18770: TPanel
  end
  object P18771: TPanel
  end
  object P18772: TPanel
  end
  object P18773: TPanel
  end
  object P18774: TPanel
  end
  object P18775: TPanel
  end
  object P18776: TPanel
  end
  object P18777: TPanel
  end
  object P18778: TPanel
  end
  object P18779: TPanel
  end
  object P18780: TPanel
  end
  object P18781: TPanel
  end
  object P18782: TPanel
  end
  object P18783: TPanel
  end
  object P18784: TPanel
  end
  object P18785: TPanel
  end
  object P18786: TPanel
  end
  object P18787: TPanel
  end
  object P18788: TPanel
  end
  object P18789: TPanel
  end
  object P18790: TPanel
  end
  object P18791: TPanel
  end
  object P18792: TPanel
  end
  object P18793: TPanel
  end
  object P18794: TPanel
  end
  object P18795: TPanel
  end
  object P18796: TPanel
  end
  object P18797: TPanel
  end
  object P18798: TPanel
  end
  object P18799: TPanel
  end
  object P18800: TPanel
  end
  object P18801: TPanel
  end
  object P18802: TPanel
  end
  object P18803: TPanel
  end
  object P18804: TPanel
  end
  object P18805: TPanel
  end
  object P18806: TPanel
  end
  object P18807: TPanel
  end
  object P18808: TPanel
  end
  object P18809: TPanel
  end
  object P18810: TPanel
  end
  object P18811: TPanel
  end
  object P18812: TPanel
  end
  object P18813: TPanel
  end
  object P18814: TPanel
  end
  object P18815: TPanel
  end
  object P18816: TPanel
  end
  object P18817: TPanel
  end
  object P18818: TPanel
  end
  object P18819: TPanel
  end
  object P18820: TPanel
  end
  object P18821: TPanel
  end
  object P18822: TPanel
  end
  object P18823: TPanel
  end
  object P18824: TPanel
  end
  object P18825: TPanel
  end
  object P18826: TPanel
  end
  object P18827: TPanel
  end
  object P18828: TPanel
  end
  object P18829: TPanel
  end
  object P18830: TPanel
  end
  object P18831: TPanel
  end
  object P18832: TPanel
  end
  object P18833: TPanel
  end
  object P18834: TPanel
  end
  object P18835: TPanel
  end
  object P18836: TPanel
  end
  object P18837: TPanel
  end
  object P18838: TPanel
  end
  object P18839: TPanel
  end
  object P18840: TPanel
  end
  object P18841: TPanel
  end
  object P18842: TPanel
  end
  object P18843: TPanel
  end
  object P18844: TPanel
  end
  object P18845: TPanel
  end
  object P18846: TPanel
  end
  object P18847: TPanel
  end
  object P18848: TPanel
  end
  object P18849: TPanel
  end
  object P18850: TPanel
  end
  object P18851: TPanel
  end
  object P18852: TPanel
  end
  object P18853: TPanel
  end
  object P18854: TPanel
  end
  object P18855: TPanel
  end
  object P18856: TPanel
  end
  object P18857: TPanel
  end
  object P18858: TPanel
  end
  object P18859: TPanel
  end
  object P18860: TPanel
  end
  object P18861: TPanel
  end
  object P18862: TPanel
  end
  object P18863: TPanel
  end
  object P18864: TPanel
  end
  object P18865: TPanel
  end
  object P18866: TPanel
  end
  object P18867: TPanel
  end
  object P18868: TPanel
  end
  object P18869: TPanel
  end
  object P18870: TPanel
  end
  object P18871: TPanel
  end
  object P18872: TPanel
  end
  object P18873: TPanel
  end
  object P18874: TPanel
  end
  object P18875: TPanel
  end
  object P18876: TPanel
  end
  object P18877: TPanel
  end
  object P18878: TPanel
  end
  object P18879: TPanel
  end
  object P18880: TPanel
  end
  object P18881: TPanel
  end
  object P18882: TPanel
  end
  object P18883: TPanel
  end
  object P18884: TPanel
  end
  object P18885: TPanel
  end
  object P18886: TPanel
  end
  object P18887: TPanel
  end
  object P18888: TPanel
  end
  object P18889: TPanel
  end
  object P18890: TPanel
  end
  object P18891: TPanel
  end
  object P18892: TPanel
  end
  object P18893: TPanel
  end
  object P18894: TPanel
  end
  object P18895: TPanel
  end
  object P18896: TPanel
  end
  object P18897: TPanel
  end
  object P18898: TPanel
  end
  object P18899: TPanel
  end
  object P18900: TPanel
  end
  object P18901: TPanel
  end
  object P18902: TPanel
  end
  object P18903: TPanel
  end
  object P18904: TPanel
  end
  object P18905: TPanel
  end
  object P18906: TPanel
  end
  object P18907: TPanel
  end
  object P18908: TPanel
  end
  object P18909: TPanel
  end
  object P18910: TPanel
  end
  object P18911: TPanel
  end
  object P18912: TPanel
  end
  object P18913: TPanel
  end
  object P18914: TPanel
  end
  object P18915: TPanel
  end
  object P18916: TPanel
  end
  object P18917: TPanel
  end
  object P18918: TPanel
  end
  object P18919: TPanel
  end
  object P18920: TPanel
  end
  object P18921: TPanel
  end
  object P18922: TPanel
  end
  object P18923: TPanel
  end
  object P18924: TPanel
  end
  object P18925: TPanel
  end
  object P18926: TPanel
  end
  object P18927: TPanel
  end
  object P18928: TPanel
  end
  object P18929: TPanel
  end
  object P18930: TPanel
  end
  object P18931: TPanel
  end
  object P18932: TPanel
  end
  object P18933: TPanel
  end
  object P18934: TPanel
  end
  object P18935: TPanel
  end
  object P18936: TPanel
  end
  object P18937: TPanel
  end
  object P18938: TPanel
  end
  object P18939: TPanel
  end
  object P18940: TPanel
  end
  object P18941: TPanel
  end
  object P18942: TPanel
  end
  object P18943: TPanel
  end
  object P18944: TPanel
  end
  object P18945: TPanel
  end
  object P18946: TPanel
  end
  object P18947: TPanel
  end
  object P18948: TPanel
  end
  object P18949: TPanel
  end
  object P18950: TPanel
  end
  object P18951: TPanel
  end
  object P18952: TPanel
  end
  object P18953: TPanel
  end
  object P18954: TPanel
  end
  object P18955: TPanel
  end
  object P18956: TPanel
  end
  object P18957: TPanel
  end
  object P18958: TPanel
  end
  object P18959: TPanel
  end
  object P18960: TPanel
  end
  object P18961: TPanel
  end
  object P18962: TPanel
  end
  object P18963: TPanel
  end
  object P18964: TPanel
  end
  object P18965: TPanel
  end
  object P18966: TPanel
  end
  object P18967: TPanel
  end
  object P18968: TPanel
  end
  object P18969: TPanel
  end
  object P18970: TPanel
  end
  object P18971: TPanel
  end
  object P18972: TPanel
  end
  object P18973: TPanel
  end
  object P18974: TPanel
  end
  object P18975: TPanel
  end
  object P18976: TPanel
  end
  object P18977: TPanel
  end
  object P18978: TPanel
  end
  object P18979: TPanel
  end
  object P18980: TPanel
  end
  object P18981: TPanel
  end
  object P18982: TPanel
  end
  object P18983: TPanel
  end
  object P18984: TPanel
  end
  object P18985: TPanel
  end
  object P18986: TPanel
  end
  object P18987: TPanel
  end
  object P18988: TPanel
  end
  object P18989: TPanel
  end
  object P18990: TPanel
  end
  object P18991: TPanel
  end
  object P18992: TPanel
  end
  object P18993: TPanel
  end
  object P18994: TPanel
  end
  object P18995: TPanel
  end
  object P18996: TPanel
  end
  object P18997: TPanel
  end
  object P18998: TPanel
  end
  object P18999: TPanel
  end
  object P19000: TPanel
  end
  object P19001: TPanel
  end
  object P19002: TPanel
  end
  object P19003: TPanel
  end
  object P19004: TPanel
  end
  object P19005: TPanel
  end
  object P19006: TPanel
  end
  object P19007: TPanel
  end
  object P19008: TPanel
  end
  object P19009: TPanel
  end
  object P19010: TPanel
  end
  object P19011: TPanel
  end
  object P19012: TPanel
  end
  object P19013: TPanel
  end
  object P19014: TPanel
  end
  object P19015: TPanel
  end
  object P19016: TPanel
  end
  object P19017: TPanel
  end
  object P19018: TPanel
  end
  object P19019: TPanel
  end
  object P19020: TPanel
  end
  object P19021: TPanel
  end
  object P19022: TPanel
  end
  object P19023: TPanel
  end
  object P19024: TPanel
  end
  object P19025: TPanel
  end
  object P19026: TPanel
  end
  object P19027: TPanel
  end
  object P19028: TPanel
  end
  object P19029: TPanel
  end
  object P19030: TPanel
  end
  object P19031: TPanel
  end
  object P19032: TPanel
  end
  object P19033: TPanel
  end
  object P19034: TPanel
  end
  object P19035: TPanel
  end
  object P19036: TPanel
  end
  object P19037: TPanel
  end
  object P19038: TPanel
  end
  object P19039: TPanel
  end
  object P19040: TPanel
  end
  object P19041: TPanel
  end
  object P19042: TPanel
  end
  object P19043: TPanel
  end
  object P19044: TPanel
  end
  object P19045: TPanel
  end
  object P19046: TPanel
  end
  object P19047: TPanel
  end
  object P19048: TPanel
  end
  object P19049: TPanel
  end
  object P19050: TPanel
  end
  object P19051: TPanel
  end
  object P19052: TPanel
  end
  object P19053: TPanel
  end
  object P19054: TPanel
  end
  object P19055: TPanel
  end
  object P19056: TPanel
  end
  object P19057: TPanel
  end
  object P19058: TPanel
  end
  object P19059: TPanel
  end
  object P19060: TPanel
  end
  object P19061: TPanel
  end
  object P19062: TPanel
  end
  object P19063: TPanel
  end
  object P19064: TPanel
  end
  object P19065: TPanel
  end
  object P19066: TPanel
  end
  object P19067: TPanel
  end
  object P19068: TPanel
  end
  object P19069: TPanel
  end
  object P19070: TPanel
  end
  object P19071: TPanel
  end
  object P19072: TPanel
  end
  object P19073: TPanel
  end
  object P19074: TPanel
  end
  object P19075: TPanel
  end
  object P19076: TPanel
  end
  object P19077: TPanel
  end
  object P19078: TPanel
  end
  object P19079: TPanel
  end
  object P19080: TPanel
  end
  object P19081: TPanel
  end
  object P19082: TPanel
  end
  object P19083: TPanel
  end
  object P19084: TPanel
  end
  object P19085: TPanel
  end
  object P19086: TPanel
  end
  object P19087: TPanel
  end
  object P19088: TPanel
  end
  object P19089: TPanel
  end
  object P19090: TPanel
  end
  object P19091: TPanel
  end
  object P19092: TPanel
  end
  object P19093: TPanel
  end
  object P19094: TPanel
  end
  object P19095: TPanel
  end
  object P19096: TPanel
  end
  object P19097: TPanel
  end
  object P19098: TPanel
  end
  object P19099: TPanel
  end
  object P19100: TPanel
  end
  object P19101: TPanel
  end
  object P19102: TPanel
  end
  object P19103: TPanel
  end
  object P19104: TPanel
  end
  object P19105: TPanel
  end
  object P19106: TPanel
  end
  object P19107: TPanel
  end
  object P19108: TPanel
  end
  object P19109: TPanel
  end
  object P19110: TPanel
  end
  object P19111: TPanel
  end
  object P19112: TPanel
  end
  object P19113: TPanel
  end
  object P19114: TPanel
  end
  object P19115: TPanel
  end
  object P19116: TPanel
  end
  object P19117: TPanel
  end
  object P19118: TPanel
  end
  object P19119: TPanel
  end
  object P19120: TPanel
  end
  object P19121: TPanel
  end
  object P19122: TPanel
  end
  object P19123: TPanel
  end
  object P19124: TPanel
  end
  object P19125: TPanel
  end
  object P19126: TPanel
  end
  object P19127: TPanel
  end
  object P19128: TPanel
  end
  object P19129: TPanel
  end
  object P19130: TPanel
  end
  object P19131: TPanel
  end
  object P19132: TPanel
  end
  object P19133: TPanel
  end
  object P19134: TPanel
  end
  object P19135: TPanel
  end
  object P19136: TPanel
  end
  object P19137: TPanel
  end
  object P19138: TPanel
  end
  object P19139: TPanel
  end
  object P19140: TPanel
  end
  object P19141: TPanel
  end
  object P19142: TPanel
  end
  object P19143: TPanel
  end
  object P19144: TPanel
  end
  object P19145: TPanel
  end
  object P19146: TPanel
  end
  object P19147: TPanel
  end
  object P19148: TPanel
  end
  object P19149: TPanel
  end
  object P19150: TPanel
  end
  object P19151: TPanel
  end
  object P19152: TPanel
  end
  object P19153: TPanel
  end
  object P19154: TPanel
  end
  object P19155: TPanel
  end
  object P19156: TPanel
  end
  object P19157: TPanel
  end
  object P19158: TPanel
  end
  object P19159: TPanel
  end
  object P19160: TPanel
  end
  object P19161: TPanel
  end
  object P19162: TPanel
  end
  object P19163: TPanel
  end
  object P19164: TPanel
  end
  object P19165: TPanel
  end
  object P19166: TPanel
  end
  object P19167: TPanel
  end
  object P19168: TPanel
  end
  object P19169: TPanel
  end
  object P19170: TPanel
  end
  object P19171: TPanel
  end
  object P19172: TPanel
  end
  object P19173: TPanel
  end
  object P19174: TPanel
  end
  object P19175: TPanel
  end
  object P19176: TPanel
  end
  object P19177: TPanel
  end
  object P19178: TPanel
  end
  object P19179: TPanel
  end
  object P19180: TPanel
  end
  object P19181: TPanel
  end
  object P19182: TPanel
  end
  object P19183: TPanel
  end
  object P19184: TPanel
  end
  object P19185: TPanel
  end
  object P19186: TPanel
  end
  object P19187: TPanel
  end
  object P19188: TPanel
  end
  object P19189: TPanel
  end
  object P19190: TPanel
  end
  object P19191: TPanel
  end
  object P19192: TPanel
  end
  object P19193: TPanel
  end
  object P19194: TPanel
  end
  object P19195: TPanel
  end
  object P19196: TPanel
  end
  object P19197: TPanel
  end
  object P19198: TPanel
  end
  object P19199: TPanel
  end
  object P19200: TPanel
  end
  object P19201: TPanel
  end
  object P19202: TPanel
  end
  object P19203: TPanel
  end
  object P19204: TPanel
  end
  object P19205: TPanel
  end
  object P19206: TPanel
  end
  object P19207: TPanel
  end
  object P19208: TPanel
  end
  object P19209: TPanel
  end
  object P19210: TPanel
  end
  object P19211: TPanel
  end
  object P19212: TPanel
  end
  object P19213: TPanel
  end
  object P19214: TPanel
  end
  object P19215: TPanel
  end
  object P19216: TPanel
  end
  object P19217: TPanel
  end
  object P19218: TPanel
  end
  object P19219: TPanel
  end
  object P19220: TPanel
  end
  object P19221: TPanel
  end
  object P19222: TPanel
  end
  object P19223: TPanel
  end
  object P19224: TPanel
  end
  object P19225: TPanel
  end
  object P19226: TPanel
  end
  object P19227: TPanel
  end
  object P19228: TPanel
  end
  object P19229: TPanel
  end
  object P19230: TPanel
  end
  object P19231: TPanel
  end
  object P19232: TPanel
  end
  object P19233: TPanel
  end
  object P19234: TPanel
  end
  object P19235: TPanel
  end
  object P19236: TPanel
  end
  object P19237: TPanel
  end
  object P19238: TPanel
  end
  object P19239: TPanel
  end
  object P19240: TPanel
  end
  object P19241: TPanel
  end
  object P19242: TPanel
  end
  object P19243: TPanel
  end
  object P19244: TPanel
  end
  object P19245: TPanel
  end
  object P19246: TPanel
  end
  object P19247: TPanel
  end
  object P19248: TPanel
  end
  object P19249: TPanel
  end
  object P19250: TPanel
  end
  object P19251: TPanel
  end
  object P19252: TPanel
  end
  object P19253: TPanel
  end
  object P19254: TPanel
  end
  object P19255: TPanel
  end
  object P19256: TPanel
  end
  object P19257: TPanel
  end
  object P19258: TPanel
  end
  object P19259: TPanel
  end
  object P19260: TPanel
  end
  object P19261: TPanel
  end
  object P19262: TPanel
  end
  object P19263: TPanel
  end
  object P19264: TPanel
  end
  object P19265: TPanel
  end
  object P19266: TPanel
  end
  object P19267: TPanel
  end
  object P19268: TPanel
  end
  object P19269: TPanel
  end
  object P19270: TPanel
  end
  object P19271: TPanel
  end
  object P19272: TPanel
  end
  object P19273: TPanel
  end
  object P19274: TPanel
  end
  object P19275: TPanel
  end
  object P19276: TPanel
  end
  object P19277: TPanel
  end
  object P19278: TPanel
  end
  object P19279: TPanel
  end
  object P19280: TPanel
  end
  object P19281: TPanel
  end
  object P19282: TPanel
  end
  object P19283: TPanel
  end
  object P19284: TPanel
  end
  object P19285: TPanel
  end
  object P19286: TPanel
  end
  object P19287: TPanel
  end
  object P19288: TPanel
  end
  object P19289: TPanel
  end
  object P19290: TPanel
  end
  object P19291: TPanel
  end
  object P19292: TPanel
  end
  object P19293: TPanel
  end
  object P19294: TPanel
  end
  object P19295: TPanel
  end
  object P19296: TPanel
  end
  object P19297: TPanel
  end
  object P19298: TPanel
  end
  object P19299: TPanel
  end
  object P19300: TPanel
  end
  object P19301: TPanel
  end
  object P19302: TPanel
  end
  object P19303: TPanel
  end
  object P19304: TPanel
  end
  object P19305: TPanel
  end
  object P19306: TPanel
  end
  object P19307: TPanel
  end
  object P19308: TPanel
  end
  object P19309: TPanel
  end
  object P19310: TPanel
  end
  object P19311: TPanel
  end
  object P19312: TPanel
  end
  object P19313: TPanel
  end
  object P19314: TPanel
  end
  object P19315: TPanel
  end
  object P19316: TPanel
  end
  object P19317: TPanel
  end
  object P19318: TPanel
  end
  object P19319: TPanel
  end
  object P19320: TPanel
  end
  object P19321: TPanel
  end
  object P19322: TPanel
  end
  object P19323: TPanel
  end
  object P19324: TPanel
  end
  object P19325: TPanel
  end
  object P19326: TPanel
  end
  object P19327: TPanel
  end
  object P19328: TPanel
  end
  object P19329: TPanel
  end
  object P19330: TPanel
  end
  object P19331: TPanel
  end
  object P19332: TPanel
  end
  object P19333: TPanel
  end
  object P19334: TPanel
  end
  object P19335: TPanel
  end
  object P19336: TPanel
  end
  object P19337: TPanel
  end
  object P19338: TPanel
  end
  object P19339: TPanel
  end
  object P19340: TPanel
  end
  object P19341: TPanel
  end
  object P19342: TPanel
  end
  object P19343: TPanel
  end
  object P19344: TPanel
  end
  object P19345: TPanel
  end
  object P19346: TPanel
  end
  object P19347: TPanel
  end
  object P19348: TPanel
  end
  object P19349: TPanel
  end
  object P19350: TPanel
  end
  object P19351: TPanel
  end
  object P19352: TPanel
  end
  object P19353: TPanel
  end
  object P19354: TPanel
  end
  object P19355: TPanel
  end
  object P19356: TPanel
  end
  object P19357: TPanel
  end
  object P19358: TPanel
  end
  object P19359: TPanel
  end
  object P19360: TPanel
  end
  object P19361: TPanel
  end
  object P19362: TPanel
  end
  object P19363: TPanel
  end
  object P19364: TPanel
  end
  object P19365: TPanel
  end
  object P19366: TPanel
  end
  object P19367: TPanel
  end
  object P19368: TPanel
  end
  object P19369: TPanel
  end
  object P19370: TPanel
  end
  object P19371: TPanel
  end
  object P19372: TPanel
  end
  object P19373: TPanel
  end
  object P19374: TPanel
  end
  object P19375: TPanel
  end
  object P19376: TPanel
  end
  object P19377: TPanel
  end
  object P19378: TPanel
  end
  object P19379: TPanel
  end
  object P19380: TPanel
  end
  object P19381: TPanel
  end
  object P19382: TPanel
  end
  object P19383: TPanel
  end
  object P19384: TPanel
  end
  object P19385: TPanel
  end
  object P19386: TPanel
  end
  object P19387: TPanel
  end
  object P19388: TPanel
  end
  object P19389: TPanel
  end
  object P19390: TPanel
  end
  object P19391: TPanel
  end
  object P19392: TPanel
  end
  object P19393: TPanel
  end
  object P19394: TPanel
  end
  object P19395: TPanel
  end
  object P19396: TPanel
  end
  object P19397: TPanel
  end
  object P19398: TPanel
  end
  object P19399: TPanel
  end
  object P19400: TPanel
  end
  object P19401: TPanel
  end
  object P19402: TPanel
  end
  object P19403: TPanel
  end
  object P19404: TPanel
  end
  object P19405: TPanel
  end
  object P19406: TPanel
  end
  object P19407: TPanel
  end
  object P19408: TPanel
  end
  object P19409: TPanel
  end
  object P19410: TPanel
  end
  object P19411: TPanel
  end
  object P19412: TPanel
  end
  object P19413: TPanel
  end
  object P19414: TPanel
  end
  object P19415: TPanel
  end
  object P19416: TPanel
  end
  object P19417: TPanel
  end
  object P19418: TPanel
  end
  object P19419: TPanel
  end
  object P19420: TPanel
  end
  object P19421: TPanel
  end
  object P19422: TPanel
  end
  object P19423: TPanel
  end
  object P19424: TPanel
  end
  object P19425: TPanel
  end
  object P19426: TPanel
  end
  object P19427: TPanel
  end
  object P19428: TPanel
  end
  object P19429: TPanel
  end
  object P19430: TPanel
  end
  object P19431: TPanel
  end
  object P19432: TPanel
  end
  object P19433: TPanel
  end
  object P19434: TPanel
  end
  object P19435: TPanel
  end
  object P19436: TPanel
  end
  object P19437: TPanel
  end
  object P19438: TPanel
  end
  object P19439: TPanel
  end
  object P19440: TPanel
  end
  object P19441: TPanel
  end
  object P19442: TPanel
  end
  object P19443: TPanel
  end
  object P19444: TPanel
  end
  object P19445: TPanel
  end
  object P19446: TPanel
  end
  object P19447: TPanel
  end
  object P19448: TPanel
  end
  object P19449: TPanel
  end
  object P19450: TPanel
  end
  object P19451: TPanel
  end
  object P19452: TPanel
  end
  object P19453: TPanel
  end
  object P19454: TPanel
  end
  object P19455: TPanel
  end
  object P19456: TPanel
  end
  object P19457: TPanel
  end
  object P19458: TPanel
  end
  object P19459: TPanel
  end
  object P19460: TPanel
  end
  object P19461: TPanel
  end
  object P19462: TPanel
  end
  object P19463: TPanel
  end
  object P19464: TPanel
  end
  object P19465: TPanel
  end
  object P19466: TPanel
  end
  object P19467: TPanel
  end
  object P19468: TPanel
  end
  object P19469: TPanel
  end
  object P19470: TPanel
  end
  object P19471: TPanel
  end
  object P19472: TPanel
  end
  object P19473: TPanel
  end
  object P19474: TPanel
  end
  object P19475: TPanel
  end
  object P19476: TPanel
  end
  object P19477: TPanel
  end
  object P19478: TPanel
  end
  object P19479: TPanel
  end
  object P19480: TPanel
  end
  object P19481: TPanel
  end
  object P19482: TPanel
  end
  object P19483: TPanel
  end
  object P19484: TPanel
  end
  object P19485: TPanel
  end
  object P19486: TPanel
  end
  object P19487: TPanel
  end
  object P19488: TPanel
  end
  object P19489: TPanel
  end
  object P19490: TPanel
  end
  object P19491: TPanel
  end
  object P19492: TPanel
  end
  object P19493: TPanel
  end
  object P19494: TPanel
  end
  object P19495: TPanel
  end
  object P19496: TPanel
  end
  object P19497: TPanel
  end
  object P19498: TPanel
  end
  object P19499: TPanel
  end
  object P19500: TPanel
  end
  object P19501: TPanel
  end
  object P19502: TPanel
  end
  object P19503: TPanel
  end
  object P19504: TPanel
  end
  object P19505: TPanel
  end
  object P19506: TPanel
  end
  object P19507: TPanel
  end
  object P19508: TPanel
  end
  object P19509: TPanel
  end
  object P19510: TPanel
  end
  object P19511: TPanel
  end
  object P19512: TPanel
  end
  object P19513: TPanel
  end
  object P19514: TPanel
  end
  object P19515: TPanel
  end
  object P19516: TPanel
  end
  object P19517: TPanel
  end
  object P19518: TPanel
  end
  object P19519: TPanel
  end
  object P19520: TPanel
  end
  object P19521: TPanel
  end
  object P19522: TPanel
  end
  object P19523: TPanel
  end
  object P19524: TPanel
  end
  object P19525: TPanel
  end
  object P19526: TPanel
  end
  object P19527: TPanel
  end
  object P19528: TPanel
  end
  object P19529: TPanel
  end
  object P19530: TPanel
  end
  object P19531: TPanel
  end
  object P19532: TPanel
  end
  object P19533: TPanel
  end
  object P19534: TPanel
  end
  object P19535: TPanel
  end
  object P19536: TPanel
  end
  object P19537: TPanel
  end
  object P19538: TPanel
  end
  object P19539: TPanel
  end
  object P19540: TPanel
  end
  object P19541: TPanel
  end
  object P19542: TPanel
  end
  object P19543: TPanel
  end
  object P19544: TPanel
  end
  object P19545: TPanel
  end
  object P19546: TPanel
  end
  object P19547: TPanel
  end
  object P19548: TPanel
  end
  object P19549: TPanel
  end
  object P19550: TPanel
  end
  object P19551: TPanel
  end
  object P19552: TPanel
  end
  object P19553: TPanel
  end
  object P19554: TPanel
  end
  object P19555: TPanel
  end
  object P19556: TPanel
  end
  object P19557: TPanel
  end
  object P19558: TPanel
  end
  object P19559: TPanel
  end
  object P19560: TPanel
  end
  object P19561: TPanel
  end
  object P19562: TPanel
  end
  object P19563: TPanel
  end
  object P19564: TPanel
  end
  object P19565: TPanel
  end
  object P19566: TPanel
  end
  object P19567: TPanel
  end
  object P19568: TPanel
  end
  object P19569: TPanel
  end
  object P19570: TPanel
  end
  object P19571: TPanel
  end
  object P19572: TPanel
  end
  object P19573: TPanel
  end
  object P19574: TPanel
  end
  object P19575: TPanel
  end
  object P19576: TPanel
  end
  object P19577: TPanel
  end
  object P19578: TPanel
  end
  object P19579: TPanel
  end
  object P19580: TPanel
  end
  object P19581: TPanel
  end
  object P19582: TPanel
  end
  object P19583: TPanel
  end
  object P19584: TPanel
  end
  object P19585: TPanel
  end
  object P19586: TPanel
  end
  object P19587: TPanel
  end
  object P19588: TPanel
  end
  object P19589: TPanel
  end
  object P19590: TPanel
  end
  object P19591: TPanel
  end
  object P19592: TPanel
  end
  object P19593: TPanel
  end
  object P19594: TPanel
  end
  object P19595: TPanel
  end
  object P19596: TPanel
  end
  object P19597: TPanel
  end
  object P19598: TPanel
  end
  object P19599: TPanel
  end
  object P19600: TPanel
  end
  object P19601: TPanel
  end
  object P19602: TPanel
  end
  object P19603: TPanel
  end
  object P19604: TPanel
  end
  object P19605: TPanel
  end
  object P19606: TPanel
  end
  object P19607: TPanel
  end
  object P19608: TPanel
  end
  object P19609: TPanel
  end
  object P19610: TPanel
  end
  object P19611: TPanel
  end
  object P19612: TPanel
  end
  object P19613: TPanel
  end
  object P19614: TPanel
  end
  object P19615: TPanel
  end
  object P19616: TPanel
  end
  object P19617: TPanel
  end
  object P19618: TPanel
  end
  object P19619: TPanel
  end
  object P19620: TPanel
  end
  object P19621: TPanel
  end
  object P19622: TPanel
  end
  object P19623: TPanel
  end
  object P19624: TPanel
  end
  object P19625: TPanel
  end
  object P19626: TPanel
  end
  object P19627: TPanel
  end
  object P19628: TPanel
  end
  object P19629: TPanel
  end
  object P19630: TPanel
  end
  object P19631: TPanel
  end
  object P19632: TPanel
  end
  object P19633: TPanel
  end
  object P19634: TPanel
  end
  object P19635: TPanel
  end
  object P19636: TPanel
  end
  object P19637: TPanel
  end
  object P19638: TPanel
  end
  object P19639: TPanel
  end
  object P19640: TPanel
  end
  object P19641: TPanel
  end
  object P19642: TPanel
  end
  object P19643: TPanel
  end
  object P19644: TPanel
  end
  object P19645: TPanel
  end
  object P19646: TPanel
  end
  object P19647: TPanel
  end
  object P19648: TPanel
  end
  object P19649: TPanel
  end
  object P19650: TPanel
  end
  object P19651: TPanel
  end
  object P19652: TPanel
  end
  object P19653: TPanel
  end
  object P19654: TPanel
  end
  object P19655: TPanel
  end
  object P19656: TPanel
  end
  object P19657: TPanel
  end
  object P19658: TPanel
  end
  object P19659: TPanel
  end
  object P19660: TPanel
  end
  object P19661: TPanel
  end
  object P19662: TPanel
  end
  object P19663: TPanel
  end
  object P19664: TPanel
  end
  object P19665: TPanel
  end
  object P19666: TPanel
  end
  object P19667: TPanel
  end
  object P19668: TPanel
  end
  object P19669: TPanel
  end
  object P19670: TPanel
  end
  object P19671: TPanel
  end
  object P19672: TPanel
  end
  object P19673: TPanel
  end
  object P19674: TPanel
  end
  object P19675: TPanel
  end
  object P19676: TPanel
  end
  object P19677: TPanel
  end
  object P19678: TPanel
  end
  object P19679: TPanel
  end
  object P19680: TPanel
  end
  object P19681: TPanel
  end
  object P19682: TPanel
  end
  object P19683: TPanel
  end
  object P19684: TPanel
  end
  object P19685: TPanel
  end
  object P19686: TPanel
  end
  object P19687: TPanel
  end
  object P19688: TPanel
  end
  object P19689: TPanel
  end
  object P19690: TPanel
  end
  object P19691: TPanel
  end
  object P19692: TPanel
  end
  object P19693: TPanel
  end
  object P19694: TPanel
  end
  object P19695: TPanel
  end
  object P19696: TPanel
  end
  object P19697: TPanel
  end
  object P19698: TPanel
  end
  object P19699: TPanel
  end
  object P19700: TPanel
  end
  object P19701: TPanel
  end
  object P19702: TPanel
  end
  object P19703: TPanel
  end
  object P19704: TPanel
  end
  object P19705: TPanel
  end
  object P19706: TPanel
  end
  object P19707: TPanel
  end
  object P19708: TPanel
  end
  object P19709: TPanel
  end
  object P19710: TPanel
  end
  object P19711: TPanel
  end
  object P19712: TPanel
  end
  object P19713: TPanel
  end
  object P19714: TPanel
  end
  object P19715: TPanel
  end
  object P19716: TPanel
  end
  object P19717: TPanel
  end
  object P19718: TPanel
  end
  object P19719: TPanel
  end
  object P19720: TPanel
  end
  object P19721: TPanel
  end
  object P19722: TPanel
  end
  object P19723: TPanel
  end
  object P19724: TPanel
  end
  object P19725: TPanel
  end
  object P19726: TPanel
  end
  object P19727: TPanel
  end
  object P19728: TPanel
  end
  object P19729: TPanel
  end
  object P19730: TPanel
  end
  object P19731: TPanel
  end
  object P19732: TPanel
  end
  object P19733: TPanel
  end
  object P19734: TPanel
  end
  object P19735: TPanel
  end
  object P19736: TPanel
  end
  object P19737: TPanel
  end
  object P19738: TPanel
  end
  object P19739: TPanel
  end
  object P19740: TPanel
  end
  object P19741: TPanel
  end
  object P19742: TPanel
  end
  object P19743: TPanel
  end
  object P19744: TPanel
  end
  object P19745: TPanel
  end
  object P19746: TPanel
  end
  object P19747: TPanel
  end
  object P19748: TPanel
  end
  object P19749: TPanel
  end
  object P19750: TPanel
  end
  object P19751: TPanel
  end
  object P19752: TPanel
  end
  object P19753: TPanel
  end
  object P19754: TPanel
  end
  object P19755: TPanel
  end
  object P19756: TPanel
  end
  object P19757: TPanel
  end
  object P19758: TPanel
  end
  object P19759: TPanel
  end
  object P19760: TPanel
  end
  object P19761: TPanel
  end
  object P19762: TPanel
  end
  object P19763: TPanel
  end
  object P19764: TPanel
  end
  object P19765: TPanel
  end
  object P19766: TPanel
  end
  object P19767: TPanel
  end
  object P19768: TPanel
  end
  object P19769: TPanel
  end
  object P19770: TPanel
  end
  object P19771: TPanel
  end
  object P19772: TPanel
  end
  object P19773: TPanel
  end
  object P19774: TPanel
  end
  object P19775: TPanel
  end
  object P19776: TPanel
  end
  object P19777: TPanel
  end
  object P19778: TPanel
  end
  object P19779: TPanel
  end
  object P19780: TPanel
  end
  object P19781: TPanel
  end
  object P19782: TPanel
  end
  object P19783: TPanel
  end
  object P19784: TPanel
  end
  object P19785: TPanel
  end
  object P19786: TPanel
  end
  object P19787: TPanel
  end
  object P19788: TPanel
  end
  object P19789: TPanel
  end
  object P19790: TPanel
  end
  object P19791: TPanel
  end
  object P19792: TPanel
  end
  object P19793: TPanel
  end
  object P19794: TPanel
  end
  object P19795: TPanel
  end
  object P19796: TPanel
  end
  object P19797: TPanel
  end
  object P19798: TPanel
  end
  object P19799: TPanel
  end
  object P19800: TPanel
  end
  object P19801: TPanel
  end
  object P19802: TPanel
  end
  object P19803: TPanel
  end
  object P19804: TPanel
  end
  object P19805: TPanel
  end
  object P19806: TPanel
  end
  object P19807: TPanel
  end
  object P19808: TPanel
  end
  object P19809: TPanel
  end
  object P19810: TPanel
  end
  object P19811: TPanel
  end
  object P19812: TPanel
  end
  object P19813: TPanel
  end
  object P19814: TPanel
  end
  object P19815: TPanel
  end
  object P19816: TPanel
  end
  object P19817: TPanel
  end
  object P19818: TPanel
  end
  object P19819: TPanel
  end
  object P19820: TPanel
  end
  object P19821: TPanel
  end
  object P19822: TPanel
  end
  object P19823: TPanel
  end
  object P19824: TPanel
  end
  object P19825: TPanel
  end
  object P19826: TPanel
  end
  object P19827: TPanel
  end
  object P19828: TPanel
  end
  object P19829: TPanel
  end
  object P19830: TPanel
  end
  object P19831: TPanel
  end
  object P19832: TPanel
  end
  object P19833: TPanel
  end
  object P19834: TPanel
  end
  object P19835: TPanel
  end
  object P19836: TPanel
  end
  object P19837: TPanel
  end
  object P19838: TPanel
  end
  object P19839: TPanel
  end
  object P19840: TPanel
  end
  object P19841: TPanel
  end
  object P19842: TPanel
  end
  object P19843: TPanel
  end
  object P19844: TPanel
  end
  object P19845: TPanel
  end
  object P19846: TPanel
  end
  object P19847: TPanel
  end
  object P19848: TPanel
  end
  object P19849: TPanel
  end
  object P19850: TPanel
  end
  object P19851: TPanel
  end
  object P19852: TPanel
  end
  object P19853: TPanel
  end
  object P19854: TPanel
  end
  object P19855: TPanel
  end
  object P19856: TPanel
  end
  object P19857: TPanel
  end
  object P19858: TPanel
  end
  object P19859: TPanel
  end
  object P19860: TPanel
  end
  object P19861: TPanel
  end
  object P19862: TPanel
  end
  object P19863: TPanel
  end
  object P19864: TPanel
  end
  object P19865: TPanel
  end
  object P19866: TPanel
  end
  object P19867: TPanel
  end
  object P19868: TPanel
  end
  object P19869: TPanel
  end
  object P19870: TPanel
  end
  object P19871: TPanel
  end
  object P19872: TPanel
  end
  object P19873: TPanel
  end
  object P19874: TPanel
  end
  object P19875: TPanel
  end
  object P19876: TPanel
  end
  object P19877: TPanel
  end
  object P19878: TPanel
  end
  object P19879: TPanel
  end
  object P19880: TPanel
  end
  object P19881: TPanel
  end
  object P19882: TPanel
  end
  object P19883: TPanel
  end
  object P19884: TPanel
  end
  object P19885: TPanel
  end
  object P19886: TPanel
  end
  object P19887: TPanel
  end
  object P19888: TPanel
  end
  object P19889: TPanel
  end
  object P19890: TPanel
  end
  object P19891: TPanel
  end
  object P19892: TPanel
  end
  object P19893: TPanel
  end
  object P19894: TPanel
  end
  object P19895: TPanel
  end
  object P19896: TPanel
  end
  object P19897: TPanel
  end
  object P19898: TPanel
  end
  object P19899: TPanel
  end
  object P19900: TPanel
  end
  object P19901: TPanel
  end
  object P19902: TPanel
  end
  object P19903: TPanel
  end
  object P19904: TPanel
  end
  object P19905: TPanel
  end
  object P19906: TPanel
  end
  object P19907: TPanel
  end
  object P19908: TPanel
  end
  object P19909: TPanel
  end
  object P19910: TPanel
  end
  object P19911: TPanel
  end
  object P19912: TPanel
  end
  object P19913: TPanel
  end
  object P19914: TPanel
  end
  object P19915: TPanel
  end
  object P19916: TPanel
  end
  object P19917: TPanel
  end
  object P19918: TPanel
  end
  object P19919: TPanel
  end
  object P19920: TPanel
  end
  object P19921: TPanel
  end
  object P19922: TPanel
  end
  object P19923: TPanel
  end
  object P19924: TPanel
  end
  object P19925: TPanel
  end
  object P19926: TPanel
  end
  object P19927: TPanel
  end
  object P19928: TPanel
  end
  object P19929: TPanel
  end
  object P19930: TPanel
  end
  object P19931: TPanel
  end
  object P19932: TPanel
  end
  object P19933: TPanel
  end
  object P19934: TPanel
  end
  object P19935: TPanel
  end
  object P19936: TPanel
  end
  object P19937: TPanel
  end
  object P19938: TPanel
  end
  object P19939: TPanel
  end
  object P19940: TPanel
  end
  object P19941: TPanel
  end
  object P19942: TPanel
  end
  object P19943: TPanel
  end
  object P19944: TPanel
  end
  object P19945: TPanel
  end
  object P19946: TPanel
  end
  object P19947: TPanel
  end
  object P19948: TPanel
  end
  object P19949: TPanel
  end
  object P19950: TPanel
  end
  object P19951: TPanel
  end
  object P19952: TPanel
  end
  object P19953: TPanel
  end
  object P19954: TPanel
  end
  object P19955: TPanel
  end
  object P19956: TPanel
  end
  object P19957: TPanel
  end
  object P19958: TPanel
  end
  object P19959: TPanel
  end
  object P19960: TPanel
  end
  object P19961: TPanel
  end
  object P19962: TPanel
  end
  object P19963: TPanel
  end
  object P19964: TPanel
  end
  object P19965: TPanel
  end
  object P19966: TPanel
  end
  object P19967: TPanel
  end
  object P19968: TPanel
  end
  object P19969: TPanel
  end
  object P19970: TPanel
  end
  object P19971: TPanel
  end
  object P19972: TPanel
  end
  object P19973: TPanel
  end
  object P19974: TPanel
  end
  object P19975: TPanel
  end
  object P19976: TPanel
  end
  object P19977: TPanel
  end
  object P19978: TPanel
  end
  object P19979: TPanel
  end
  object P19980: TPanel
  end
  object P19981: TPanel
  end
  object P19982: TPanel
  end
  object P19983: TPanel
  end
  object P19984: TPanel
  end
  object P19985: TPanel
  end
  object P19986: TPanel
  end
  object P19987: TPanel
  end
  object P19988: TPanel
  end
  object P19989: TPanel
  end
  object P19990: TPanel
  end
  object P19991: TPanel
  end
  object P19992: TPanel
  end
  object P19993: TPanel
  end
  object P19994: TPanel
  end
  object P19995: TPanel
  end
  object P19996: TPanel
  end
  object P19997: TPanel
  end
  object P19998: TPanel
  end
  object P19999: TPanel
  end
  object P20000: TPanel
  end
  object P20001: TPanel
  end
  object P20002: TPanel
  end
  object P20003: TPanel
  end
  object P20004: TPanel
  end
  object P20005: TPanel
  end
  object P20006: TPanel
  end
  object P20007: TPanel
  end
  object P20008: TPanel
  end
  object P20009: TPanel
  end
  object P20010: TPanel
  end
  object P20011: TPanel
  end
  object P20012: TPanel
  end
  object P20013: TPanel
  end
  object P20014: TPanel
  end
  object P20015: TPanel
  end
  object P20016: TPanel
  end
  object P20017: TPanel
  end
  object P20018: TPanel
  end
  object P20019: TPanel
  end
  object P20020: TPanel
  end
  object P20021: TPanel
  end
  object P20022: TPanel
  end
  object P20023: TPanel
  end
  object P20024: TPanel
  end
  object P20025: TPanel
  end
  object P20026: TPanel
  end
  object P20027: TPanel
  end
  object P20028: TPanel
  end
  object P20029: TPanel
  end
  object P20030: TPanel
  end
  object P20031: TPanel
  end
  object P20032: TPanel
  end
  object P20033: TPanel
  end
  object P20034: TPanel
  end
  object P20035: TPanel
  end
  object P20036: TPanel
  end
  object P20037: TPanel
  end
  object P20038: TPanel
  end
  object P20039: TPanel
  end
  object P20040: TPanel
  end
  object P20041: TPanel
  end
  object P20042: TPanel
  end
  object P20043: TPanel
  end
  object P20044: TPanel
  end
  object P20045: TPanel
  end
  object P20046: TPanel
  end
  object P20047: TPanel
  end
  object P20048: TPanel
  end
  object P20049: TPanel
  end
  object P20050: TPanel
  end
  object P20051: TPanel
  end
  object P20052: TPanel
  end
  object P20053: TPanel
  end
  object P20054: TPanel
  end
  object P20055: TPanel
  end
  object P20056: TPanel
  end
  object P20057: TPanel
  end
  object P20058: TPanel
  end
  object P20059: TPanel
  end
  object P20060: TPanel
  end
  object P20061: TPanel
  end
  object P20062: TPanel
  end
  object P20063: TPanel
  end
  object P20064: TPanel
  end
  object P20065: TPanel
  end
  object P20066: TPanel
  end
  object P20067: TPanel
  end
  object P20068: TPanel
  end
  object P20069: TPanel
  end
  object P20070: TPanel
  end
  object P20071: TPanel
  end
  object P20072: TPanel
  end
  object P20073: TPanel
  end
  object P20074: TPanel
  end
  object P20075: TPanel
  end
  object P20076: TPanel
  end
  object P20077: TPanel
  end
  object P20078: TPanel
  end
  object P20079: TPanel
  end
  object P20080: TPanel
  end
  object P20081: TPanel
  end
  object P20082: TPanel
  end
  object P20083: TPanel
  end
  object P20084: TPanel
  end
  object P20085: TPanel
  end
  object P20086: TPanel
  end
  object P20087: TPanel
  end
  object P20088: TPanel
  end
  object P20089: TPanel
  end
  object P20090: TPanel
  end
  object P20091: TPanel
  end
  object P20092: TPanel
  end
  object P20093: TPanel
  end
  object P20094: TPanel
  end
  object P20095: TPanel
  end
  object P20096: TPanel
  end
  object P20097: TPanel
  end
  object P20098: TPanel
  end
  object P20099: TPanel
  end
  object P20100: TPanel
  end
  object P20101: TPanel
  end
  object P20102: TPanel
  end
  object P20103: TPanel
  end
  object P20104: TPanel
  end
  object P20105: TPanel
  end
  object P20106: TPanel
  end
  object P20107: TPanel
  end
  object P20108: TPanel
  end
  object P20109: TPanel
  end
  object P20110: TPanel
  end
  object P20111: TPanel
  end
  object P20112: TPanel
  end
  object P20113: TPanel
  end
  object P20114: TPanel
  end
  object P20115: TPanel
  end
  object P20116: TPanel
  end
  object P20117: TPanel
  end
  object P20118: TPanel
  end
  object P20119: TPanel
  end
  object P20120: TPanel
  end
  object P20121: TPanel
  end
  object P20122: TPanel
  end
  object P20123: TPanel
  end
  object P20124: TPanel
  end
  object P20125: TPanel
  end
  object P20126: TPanel
  end
  object P20127: TPanel
  end
  object P20128: TPanel
  end
  object P20129: TPanel
  end
  object P20130: TPanel
  end
  object P20131: TPanel
  end
  object P20132: TPanel
  end
  object P20133: TPanel
  end
  object P20134: TPanel
  end
  object P20135: TPanel
  end
  object P20136: TPanel
  end
  object P20137: TPanel
  end
  object P20138: TPanel
  end
  object P20139: TPanel
  end
  object P20140: TPanel
  end
  object P20141: TPanel
  end
  object P20142: TPanel
  end
  object P20143: TPanel
  end
  object P20144: TPanel
  end
  object P20145: TPanel
  end
  object P20146: TPanel
  end
  object P20147: TPanel
  end
  object P20148: TPanel
  end
  object P20149: TPanel
  end
  object P20150: TPanel
  end
  object P20151: TPanel
  end
  object P20152: TPanel
  end
  object P20153: TPanel
  end
  object P20154: TPanel
  end
  object P20155: TPanel
  end
  object P20156: TPanel
  end
  object P20157: TPanel
  end
  object P20158: TPanel
  end
  object P20159: TPanel
  end
  object P20160: TPanel
  end
  object P20161: TPanel
  end
  object P20162: TPanel
  end
  object P20163: TPanel
  end
  object P20164: TPanel
  end
  object P20165: TPanel
  end
  object P20166: TPanel
  end
  object P20167: TPanel
  end
  object P20168: TPanel
  end
  object P20169: TPanel
  end
  object P20170: TPanel
  end
  object P20171: TPanel
  end
  object P20172: TPanel
  end
  object P20173: TPanel
  end
  object P20174: TPanel
  end
  object P20175: TPanel
  end
  object P20176: TPanel
  end
  object P20177: TPanel
  end
  object P20178: TPanel
  end
  object P20179: TPanel
  end
  object P20180: TPanel
  end
  object P20181: TPanel
  end
  object P20182: TPanel
  end
  object P20183: TPanel
  end
  object P20184: TPanel
  end
  object P20185: TPanel
  end
  object P20186: TPanel
  end
  object P20187: TPanel
  end
  object P20188: TPanel
  end
  object P20189: TPanel
  end
  object P20190: TPanel
  end
  object P20191: TPanel
  end
  object P20192: TPanel
  end
  object P20193: TPanel
  end
  object P20194: TPanel
  end
  object P20195: TPanel
  end
  object P20196: TPanel
  end
  object P20197: TPanel
  end
  object P20198: TPanel
  end
  object P20199: TPanel
  end
  object P20200: TPanel
  end
  object P20201: TPanel
  end
  object P20202: TPanel
  end
  object P20203: TPanel
  end
  object P20204: TPanel
  end
  object P20205: TPanel
  end
  object P20206: TPanel
  end
  object P20207: TPanel
  end
  object P20208: TPanel
  end
  object P20209: TPanel
  end
  object P20210: TPanel
  end
  object P20211: TPanel
  end
  object P20212: TPanel
  end
  object P20213: TPanel
  end
  object P20214: TPanel
  end
  object P20215: TPanel
  end
  object P20216: TPanel
  end
  object P20217: TPanel
  end
  object P20218: TPanel
  end
  object P20219: TPanel
  end
  object P20220: TPanel
  end
  object P20221: TPanel
  end
  object P20222: TPanel
  end
  object P20223: TPanel
  end
  object P20224: TPanel
  end
  object P20225: TPanel
  end
  object P20226: TPanel
  end
  object P20227: TPanel
  end
  object P20228: TPanel
  end
  object P20229: TPanel
  end
  object P20230: TPanel
  end
  object P20231: TPanel
  end
  object P20232: TPanel
  end
  object P20233: TPanel
  end
  object P20234: TPanel
  end
  object P20235: TPanel
  end
  object P20236: TPanel
  end
  object P20237: TPanel
  end
  object P20238: TPanel
  end
  object P20239: TPanel
  end
  object P20240: TPanel
  end
  object P20241: TPanel
  end
  object P20242: TPanel
  end
  object P20243: TPanel
  end
  object P20244: TPanel
  end
  object P20245: TPanel
  end
  object P20246: TPanel
  end
  object P20247: TPanel
  end
  object P20248: TPanel
  end
  object P20249: TPanel
  end
  object P20250: TPanel
  end
  object P20251: TPanel
  end
  object P20252: TPanel
  end
  object P20253: TPanel
  end
  object P20254: TPanel
  end
  object P20255: TPanel
  end
  object P20256: TPanel
  end
  object P20257: TPanel
  end
  object P20258: TPanel
  end
  object P20259: TPanel
  end
  object P20260: TPanel
  end
  object P20261: TPanel
  end
  object P20262: TPanel
  end
  object P20263: TPanel
  end
  object P20264: TPanel
  end
  object P20265: TPanel
  end
  object P20266: TPanel
  end
  object P20267: TPanel
  end
  object P20268: TPanel
  end
  object P20269: TPanel
  end
  object P20270: TPanel
  end
  object P20271: TPanel
  end
  object P20272: TPanel
  end
  object P20273: TPanel
  end
  object P20274: TPanel
  end
  object P20275: TPanel
  end
  object P20276: TPanel
  end
  object P20277: TPanel
  end
  object P20278: TPanel
  end
  object P20279: TPanel
  end
  object P20280: TPanel
  end
  object P20281: TPanel
  end
  object P20282: TPanel
  end
  object P20283: TPanel
  end
  object P20284: TPanel
  end
  object P20285: TPanel
  end
  object P20286: TPanel
  end
  object P20287: TPanel
  end
  object P20288: TPanel
  end
  object P20289: TPanel
  end
  object P20290: TPanel
  end
  object P20291: TPanel
  end
  object P20292: TPanel
  end
  object P20293: TPanel
  end
  object P20294: TPanel
  end
  object P20295: TPanel
  end
  object P20296: TPanel
  end
  object P20297: TPanel
  end
  object P20298: TPanel
  end
  object P20299: TPanel
  end
  object P20300: TPanel
  end
  object P20301: TPanel
  end
  object P20302: TPanel
  end
  object P20303: TPanel
  end
  object P20304: TPanel
  end
  object P20305: TPanel
  end
  object P20306: TPanel
  end
  object P20307: TPanel
  end
  object P20308: TPanel
  end
  object P20309: TPanel
  end
  object P20310: TPanel
  end
  object P20311: TPanel
  end
  object P20312: TPanel
  end
  object P20313: TPanel
  end
  object P20314: TPanel
  end
  object P20315: TPanel
  end
  object P20316: TPanel
  end
  object P20317: TPanel
  end
  object P20318: TPanel
  end
  object P20319: TPanel
  end
  object P20320: TPanel
  end
  object P20321: TPanel
  end
  object P20322: TPanel
  end
  object P20323: TPanel
  end
  object P20324: TPanel
  end
  object P20325: TPanel
  end
  object P20326: TPanel
  end
  object P20327: TPanel
  end
  object P20328: TPanel
  end
  object P20329: TPanel
  end
  object P20330: TPanel
  end
  object P20331: TPanel
  end
  object P20332: TPanel
  end
  object P20333: TPanel
  end
  object P20334: TPanel
  end
  object P20335: TPanel
  end
  object P20336: TPanel
  end
  object P20337: TPanel
  end
  object P20338: TPanel
  end
  object P20339: TPanel
  end
  object P20340: TPanel
  end
  object P20341: TPanel
  end
  object P20342: TPanel
  end
  object P20343: TPanel
  end
  object P20344: TPanel
  end
  object P20345: TPanel
  end
  object P20346: TPanel
  end
  object P20347: TPanel
  end
  object P20348: TPanel
  end
  object P20349: TPanel
  end
  object P20350: TPanel
  end
  object P20351: TPanel
  end
  object P20352: TPanel
  end
  object P20353: TPanel
  end
  object P20354: TPanel
  end
  object P20355: TPanel
  end
  object P20356: TPanel
  end
  object P20357: TPanel
  end
  object P20358: TPanel
  end
  object P20359: TPanel
  end
  object P20360: TPanel
  end
  object P20361: TPanel
  end
  object P20362: TPanel
  end
  object P20363: TPanel
  end
  object P20364: TPanel
  end
  object P20365: TPanel
  end
  object P20366: TPanel
  end
  object P20367: TPanel
  end
  object P20368: TPanel
  end
  object P20369: TPanel
  end
  object P20370: TPanel
  end
  object P20371: TPanel
  end
  object P20372: TPanel
  end
  object P20373: TPanel
  end
  object P20374: TPanel
  end
  object P20375: TPanel
  end
  object P20376: TPanel
  end
  object P20377: TPanel
  end
  object P20378: TPanel
  end
  object P20379: TPanel
  end
  object P20380: TPanel
  end
  object P20381: TPanel
  end
  object P20382: TPanel
  end
  object P20383: TPanel
  end
  object P20384: TPanel
  end
  object P20385: TPanel
  end
  object P20386: TPanel
  end
  object P20387: TPanel
  end
  object P20388: TPanel
  end
  object P20389: TPanel
  end
  object P20390: TPanel
  end
  object P20391: TPanel
  end
  object P20392: TPanel
  end
  object P20393: TPanel
  end
  object P20394: TPanel
  end
  object P20395: TPanel
  end
  object P20396: TPanel
  end
  object P20397: TPanel
  end
  object P20398: TPanel
  end
  object P20399: TPanel
  end
  object P20400: TPanel
  end
  object P20401: TPanel
  end
  object P20402: TPanel
  end
  object P20403: TPanel
  end
  object P20404: TPanel
  end
  object P20405: TPanel
  end
  object P20406: TPanel
  end
  object P20407: TPanel
  end
  object P20408: TPanel
  end
  object P20409: TPanel
  end
  object P20410: TPanel
  end
  object P20411: TPanel
  end
  object P20412: TPanel
  end
  object P20413: TPanel
  end
  object P20414: TPanel
  end
  object P20415: TPanel
  end
  object P20416: TPanel
  end
  object P20417: TPanel
  end
  object P20418: TPanel
  end
  object P20419: TPanel
  end
  object P20420: TPanel
  end
  object P20421: TPanel
  end
  object P20422: TPanel
  end
  object P20423: TPanel
  end
  object P20424: TPanel
  end
  object P20425: TPanel
  end
  object P20426: TPanel
  end
  object P20427: TPanel
  end
  object P20428: TPanel
  end
  object P20429: TPanel
  end
  object P20430: TPanel
  end
  object P20431: TPanel
  end
  object P20432: TPanel
  end
  object P20433: TPanel
  end
  object P20434: TPanel
  end
  object P20435: TPanel
  end
  object P20436: TPanel
  end
  object P20437: TPanel
  end
  object P20438: TPanel
  end
  object P20439: TPanel
  end
  object P20440: TPanel
  end
  object P20441: TPanel
  end
  object P20442: TPanel
  end
  object P20443: TPanel
  end
  object P20444: TPanel
  end
  object P20445: TPanel
  end
  object P20446: TPanel
  end
  object P20447: TPanel
  end
  object P20448: TPanel
  end
  object P20449: TPanel
  end
  object P20450: TPanel
  end
  object P20451: TPanel
  end
  object P20452: TPanel
  end
  object P20453: TPanel
  end
  object P20454: TPanel
  end
  object P20455: TPanel
  end
  object P20456: TPanel
  end
  object P20457: TPanel
  end
  object P20458: TPanel
  end
  object P20459: TPanel
  end
  object P20460: TPanel
  end
  object P20461: TPanel
  end
  object P20462: TPanel
  end
  object P20463: TPanel
  end
  object P20464: TPanel
  end
  object P20465: TPanel
  end
  object P20466: TPanel
  end
  object P20467: TPanel
  end
  object P20468: TPanel
  end
  object P20469: TPanel
  end
  object P20470: TPanel
  end
  object P20471: TPanel
  end
  object P20472: TPanel
  end
  object P20473: TPanel
  end
  object P20474: TPanel
  end
  object P20475: TPanel
  end
  object P20476: TPanel
  end
  object P20477: TPanel
  end
  object P20478: TPanel
  end
  object P20479: TPanel
  end
  object P20480: TPanel
  end
  object P20481: TPanel
  end
  object P20482: TPanel
  end
  object P20483: TPanel
  end
  object P20484: TPanel
  end
  object P20485: TPanel
  end
  object P20486: TPanel
  end
  object P20487: TPanel
  end
  object P20488: TPanel
  end
  object P20489: TPanel
  end
  object P20490: TPanel
  end
  object P20491: TPanel
  end
  object P20492: TPanel
  end
  object P20493: TPanel
  end
  object P20494: TPanel
  end
  object P20495: TPanel
  end
  object P20496: TPanel
  end
  object P20497: TPanel
  end
  object P20498: TPanel
  end
  object P20499: TPanel
  end
  object P20500: TPanel
  end
  object P20501: TPanel
  end
  object P20502: TPanel
  end
  object P20503: TPanel
  end
  object P20504: TPanel
  end
  object P20505: TPanel
  end
  object P20506: TPanel
  end
  object P20507: TPanel
  end
  object P20508: TPanel
  end
  object P20509: TPanel
  end
  object P20510: TPanel
  end
  object P20511: TPanel
  end
  object P20512: TPanel
  end
  object P20513: TPanel
  end
  object P20514: TPanel
  end
  object P20515: TPanel
  end
  object P20516: TPanel
  end
  object P20517: TPanel
  end
  object P20518: TPanel
  end
  object P20519: TPanel
  end
  object P20520: TPanel
  end
  object P20521: TPanel
  end
  object P20522: TPanel
  end
  object P20523: TPanel
  end
  object P20524: TPanel
  end
  object P20525: TPanel
  end
  object P20526: TPanel
  end
  object P20527: TPanel
  end
  object P20528: TPanel
  end
  object P20529: TPanel
  end
  object P20530: TPanel
  end
  object P20531: TPanel
  end
  object P20532: TPanel
  end
  object P20533: TPanel
  end
  object P20534: TPanel
  end
  object P20535: TPanel
  end
  object P20536: TPanel
  end
  object P20537: TPanel
  end
  object P20538: TPanel
  end
  object P20539: TPanel
  end
  object P20540: TPanel
  end
  object P20541: TPanel
  end
  object P20542: TPanel
  end
  object P20543: TPanel
  end
  object P20544: TPanel
  end
  object P20545: TPanel
  end
  object P20546: TPanel
  end
  object P20547: TPanel
  end
  object P20548: TPanel
  end
  object P20549: TPanel
  end
  object P20550: TPanel
  end
  object P20551: TPanel
  end
  object P20552: TPanel
  end
  object P20553: TPanel
  end
  object P20554: TPanel
  end
  object P20555: TPanel
  end
  object P20556: TPanel
  end
  object P20557: TPanel
  end
  object P20558: TPanel
  end
  object P20559: TPanel
  end
  object P20560: TPanel
  end
  object P20561: TPanel
  end
  object P20562: TPanel
  end
  object P20563: TPanel
  end
  object P20564: TPanel
  end
  object P20565: TPanel
  end
  object P20566: TPanel
  end
  object P20567: TPanel
  end
  object P20568: TPanel
  end
  object P20569: TPanel
  end
  object P20570: TPanel
  end
  object P20571: TPanel
  end
  object P20572: TPanel
  end
  object P20573: TPanel
  end
  object P20574: TPanel
  end
  object P20575: TPanel
  end
  object P20576: TPanel
  end
  object P20577: TPanel
  end
  object P20578: TPanel
  end
  object P20579: TPanel
  end
  object P20580: TPanel
  end
  object P20581: TPanel
  end
  object P20582: TPanel
  end
  object P20583: TPanel
  end
  object P20584: TPanel
  end
  object P20585: TPanel
  end
  object P20586: TPanel
  end
  object P20587: TPanel
  end
  object P20588: TPanel
  end
  object P20589: TPanel
  end
  object P20590: TPanel
  end
  object P20591: TPanel
  end
  object P20592: TPanel
  end
  object P20593: TPanel
  end
  object P20594: TPanel
  end
  object P20595: TPanel
  end
  object P20596: TPanel
  end
  object P20597: TPanel
  end
  object P20598: TPanel
  end
  object P20599: TPanel
  end
  object P20600: TPanel
  end
  object P20601: TPanel
  end
  object P20602: TPanel
  end
  object P20603: TPanel
  end
  object P20604: TPanel
  end
  object P20605: TPanel
  end
  object P20606: TPanel
  end
  object P20607: TPanel
  end
  object P20608: TPanel
  end
  object P20609: TPanel
  end
  object P20610: TPanel
  end
  object P20611: TPanel
  end
  object P20612: TPanel
  end
  object P20613: TPanel
  end
  object P20614: TPanel
  end
  object P20615: TPanel
  end
  object P20616: TPanel
  end
  object P20617: TPanel
  end
  object P20618: TPanel
  end
  object P20619: TPanel
  end
  object P20620: TPanel
  end
  object P20621: TPanel
  end
  object P20622: TPanel
  end
  object P20623: TPanel
  end
  object P20624: TPanel
  end
  object P20625: TPanel
  end
  object P20626: TPanel
  end
  object P20627: TPanel
  end
  object P20628: TPanel
  end
  object P20629: TPanel
  end
  object P20630: TPanel
  end
  object P20631: TPanel
  end
  object P20632: TPanel
  end
  object P20633: TPanel
  end
  object P20634: TPanel
  end
  object P20635: TPanel
  end
  object P20636: TPanel
  end
  object P20637: TPanel
  end
  object P20638: TPanel
  end
  object P20639: TPanel
  end
  object P20640: TPanel
  end
  object P20641: TPanel
  end
  object P20642: TPanel
  end
  object P20643: TPanel
  end
  object P20644: TPanel
  end
  object P20645: TPanel
  end
  object P20646: TPanel
  end
  object P20647: TPanel
  end
  object P20648: TPanel
  end
  object P20649: TPanel
  end
  object P20650: TPanel
  end
  object P20651: TPanel
  end
  object P20652: TPanel
  end
  object P20653: TPanel
  end
  object P20654: TPanel
  end
  object P20655: TPanel
  end
  object P20656: TPanel
  end
  object P20657: TPanel
  end
  object P20658: TPanel
  end
  object P20659: TPanel
  end
  object P20660: TPanel
  end
  object P20661: TPanel
  end
  object P20662: TPanel
  end
  object P20663: TPanel
  end
  object P20664: TPanel
  end
  object P20665: TPanel
  end
  object P20666: TPanel
  end
  object P20667: TPanel
  end
  object P20668: TPanel
  end
  object P20669: TPanel
  end
  object P20670: TPanel
  end
  object P20671: TPanel
  end
  object P20672: TPanel
  end
  object P20673: TPanel
  end
  object P20674: TPanel
  end
  object P20675: TPanel
  end
  object P20676: TPanel
  end
  object P20677: TPanel
  end
  object P20678: TPanel
  end
  object P20679: TPanel
  end
  object P20680: TPanel
  end
  object P20681: TPanel
  end
  object P20682: TPanel
  end
  object P20683: TPanel
  end
  object P20684: TPanel
  end
  object P20685: TPanel
  end
  object P20686: TPanel
  end
  object P20687: TPanel
  end
  object P20688: TPanel
  end
  object P20689: TPanel
  end
  object P20690: TPanel
  end
  object P20691: TPanel
  end
  object P20692: TPanel
  end
  object P20693: TPanel
  end
  object P20694: TPanel
  end
  object P20695: TPanel
  end
  object P20696: TPanel
  end
  object P20697: TPanel
  end
  object P20698: TPanel
  end
  object P20699: TPanel
  end
  object P20700: TPanel
  end
  object P20701: TPanel
  end
  object P20702: TPanel
  end
  object P20703: TPanel
  end
  object P20704: TPanel
  end
  object P20705: TPanel
  end
  object P20706: TPanel
  end
  object P20707: TPanel
  end
  object P20708: TPanel
  end
  object P20709: TPanel
  end
  object P20710: TPanel
  end
  object P20711: TPanel
  end
  object P20712: TPanel
  end
  object P20713: TPanel
  end
  object P20714: TPanel
  end
  object P20715: TPanel
  end
  object P20716: TPanel
  end
  object P20717: TPanel
  end
  object P20718: TPanel
  end
  object P20719: TPanel
  end
  object P20720: TPanel
  end
  object P20721: TPanel
  end
  object P20722: TPanel
  end
  object P20723: TPanel
  end
  object P20724: TPanel
  end
  object P20725: TPanel
  end
  object P20726: TPanel
  end
  object P20727: TPanel
  end
  object P20728: TPanel
  end
  object P20729: TPanel
  end
  object P20730: TPanel
  end
  object P20731: TPanel
  end
  object P20732: TPanel
  end
  object P20733: TPanel
  end
  object P20734: TPanel
  end
  object P20735: TPanel
  end
  object P20736: TPanel
  end
  object P20737: TPanel
  end
  object P20738: TPanel
  end
  object P20739: TPanel
  end
  object P20740: TPanel
  end
  object P20741: TPanel
  end
  object P20742: TPanel
  end
  object P20743: TPanel
  end
  object P20744: TPanel
  end
  object P20745: TPanel
  end
  object P20746: TPanel
  end
  object P20747: TPanel
  end
  object P20748: TPanel
  end
  object P20749: TPanel
  end
  object P20750: TPanel
  end
  object P20751: TPanel
  end
  object P20752: TPanel
  end
  object P20753: TPanel
  end
  object P20754: TPanel
  end
  object P20755: TPanel
  end
  object P20756: TPanel
  end
  object P20757: TPanel
  end
  object P20758: TPanel
  end
  object P20759: TPanel
  end
  object P20760: TPanel
  end
  object P20761: TPanel
  end
  object P20762: TPanel
  end
  object P20763: TPanel
  end
  object P20764: TPanel
  end
  object P20765: TPanel
  end
  object P20766: TPanel
  end
  object P20767: TPanel
  end
  object P20768: TPanel
  end
  object P20769: TPanel
  end
  object P20770: TPanel
  end
  object P20771: TPanel
  end
  object P20772: TPanel
  end
  object P20773: TPanel
  end
  object P20774: TPanel
  end
  object P20775: TPanel
  end
  object P20776: TPanel
  end
  object P20777: TPanel
  end
  object P20778: TPanel
  end
  object P20779: TPanel
  end
  object P20780: TPanel
  end
  object P20781: TPanel
  end
  object P20782: TPanel
  end
  object P20783: TPanel
  end
  object P20784: TPanel
  end
  object P20785: TPanel
  end
  object P20786: TPanel
  end
  object P20787: TPanel
  end
  object P20788: TPanel
  end
  object P20789: TPanel
  end
  object P20790: TPanel
  end
  object P20791: TPanel
  end
  object P20792: TPanel
  end
  object P20793: TPanel
  end
  object P20794: TPanel
  end
  object P20795: TPanel
  end
  object P20796: TPanel
  end
  object P20797: TPanel
  end
  object P20798: TPanel
  end
  object P20799: TPanel
  end
  object P20800: TPanel
  end
  object P20801: TPanel
  end
  object P20802: TPanel
  end
  object P20803: TPanel
  end
  object P20804: TPanel
  end
  object P20805: TPanel
  end
  object P20806: TPanel
  end
  object P20807: TPanel
  end
  object P20808: TPanel
  end
  object P20809: TPanel
  end
  object P20810: TPanel
  end
  object P20811: TPanel
  end
  object P20812: TPanel
  end
  object P20813: TPanel
  end
  object P20814: TPanel
  end
  object P20815: TPanel
  end
  object P20816: TPanel
  end
  object P20817: TPanel
  end
  object P20818: TPanel
  end
  object P20819: TPanel
  end
  object P20820: TPanel
  end
  object P20821: TPanel
  end
  object P20822: TPanel
  end
  object P20823: TPanel
  end
  object P20824: TPanel
  end
  object P20825: TPanel
  end
  object P20826: TPanel
  end
  object P20827: TPanel
  end
  object P20828: TPanel
  end
  object P20829: TPanel
  end
  object P20830: TPanel
  end
  object P20831: TPanel
  end
  object P20832: TPanel
  end
  object P20833: TPanel
  end
  object P20834: TPanel
  end
  object P20835: TPanel
  end
  object P20836: TPanel
  end
  object P20837: TPanel
  end
  object P20838: TPanel
  end
  object P20839: TPanel
  end
  object P20840: TPanel
  end
  object P20841: TPanel
  end
  object P20842: TPanel
  end
  object P20843: TPanel
  end
  object P20844: TPanel
  end
  object P20845: TPanel
  end
  object P20846: TPanel
  end
  object P20847: TPanel
  end
  object P20848: TPanel
  end
  object P20849: TPanel
  end
  object P20850: TPanel
  end
  object P20851: TPanel
  end
  object P20852: TPanel
  end
  object P20853: TPanel
  end
  object P20854: TPanel
  end
  object P20855: TPanel
  end
  object P20856: TPanel
  end
  object P20857: TPanel
  end
  object P20858: TPanel
  end
  object P20859: TPanel
  end
  object P20860: TPanel
  end
  object P20861: TPanel
  end
  object P20862: TPanel
  end
  object P20863: TPanel
  end
  object P20864: TPanel
  end
  object P20865: TPanel
  end
  object P20866: TPanel
  end
  object P20867: TPanel
  end
  object P20868: TPanel
  end
  object P20869: TPanel
  end
  object P20870: TPanel
  end
  object P20871: TPanel
  end
  object P20872: TPanel
  end
  object P20873: TPanel
  end
  object P20874: TPanel
  end
  object P20875: TPanel
  end
  object P20876: TPanel
  end
  object P20877: TPanel
  end
  object P20878: TPanel
  end
  object P20879: TPanel
  end
  object P20880: TPanel
  end
  object P20881: TPanel
  end
  object P20882: TPanel
  end
  object P20883: TPanel
  end
  object P20884: TPanel
  end
  object P20885: TPanel
  end
  object P20886: TPanel
  end
  object P20887: TPanel
  end
  object P20888: TPanel
  end
  object P20889: TPanel
  end
  object P20890: TPanel
  end
  object P20891: TPanel
  end
  object P20892: TPanel
  end
  object P20893: TPanel
  end
  object P20894: TPanel
  end
  object P20895: TPanel
  end
  object P20896: TPanel
  end
  object P20897: TPanel
  end
  object P20898: TPanel
  end
  object P20899: TPanel
  end
  object P20900: TPanel
  end
  object P20901: TPanel
  end
  object P20902: TPanel
  end
  object P20903: TPanel
  end
  object P20904: TPanel
  end
  object P20905: TPanel
  end
  object P20906: TPanel
  end
  object P20907: TPanel
  end
  object P20908: TPanel
  end
  object P20909: TPanel
  end
  object P20910: TPanel
  end
  object P20911: TPanel
  end
  object P20912: TPanel
  end
  object P20913: TPanel
  end
  object P20914: TPanel
  end
  object P20915: TPanel
  end
  object P20916: TPanel
  end
  object P20917: TPanel
  end
  object P20918: TPanel
  end
  object P20919: TPanel
  end
  object P20920: TPanel
  end
  object P20921: TPanel
  end
  object P20922: TPanel
  end
  object P20923: TPanel
  end
  object P20924: TPanel
  end
  object P20925: TPanel
  end
  object P20926: TPanel
  end
  object P20927: TPanel
  end
  object P20928: TPanel
  end
  object P20929: TPanel
  end
  object P20930: TPanel
  end
  object P20931: TPanel
  end
  object P20932: TPanel
  end
  object P20933: TPanel
  end
  object P20934: TPanel
  end
  object P20935: TPanel
  end
  object P20936: TPanel
  end
  object P20937: TPanel
  end
  object P20938: TPanel
  end
  object P20939: TPanel
  end
  object P20940: TPanel
  end
  object P20941: TPanel
  end
  object P20942: TPanel
  end
  object P20943: TPanel
  end
  object P20944: TPanel
  end
  object P20945: TPanel
  end
  object P20946: TPanel
  end
  object P20947: TPanel
  end
  object P20948: TPanel
  end
  object P20949: TPanel
  end
  object P20950: TPanel
  end
  object P20951: TPanel
  end
  object P20952: TPanel
  end
  object P20953: TPanel
  end
  object P20954: TPanel
  end
  object P20955: TPanel
  end
  object P20956: TPanel
  end
  object P20957: TPanel
  end
  object P20958: TPanel
  end
  object P20959: TPanel
  end
  object P20960: TPanel
  end
  object P20961: TPanel
  end
  object P20962: TPanel
  end
  object P20963: TPanel
  end
  object P20964: TPanel
  end
  object P20965: TPanel
  end
  object P20966: TPanel
  end
  object P20967: TPanel
  end
  object P20968: TPanel
  end
  object P20969: TPanel
  end
  object P20970: TPanel
  end
  object P20971: TPanel
  end
  object P20972: TPanel
  end
  object P20973: TPanel
  end
  object P20974: TPanel
  end
  object P20975: TPanel
  end
  object P20976: TPanel
  end
  object P20977: TPanel
  end
  object P20978: TPanel
  end
  object P20979: TPanel
  end
  object P20980: TPanel
  end
  object P20981: TPanel
  end
  object P20982: TPanel
  end
  object P20983: TPanel
  end
  object P20984: TPanel
  end
  object P20985: TPanel
  end
  object P20986: TPanel
  end
  object P20987: TPanel
  end
  object P20988: TPanel
  end
  object P20989: TPanel
  end
  object P20990: TPanel
  end
  object P20991: TPanel
  end
  object P20992: TPanel
  end
  object P20993: TPanel
  end
  object P20994: TPanel
  end
  object P20995: TPanel
  end
  object P20996: TPanel
  end
  object P20997: TPanel
  end
  object P20998: TPanel
  end
  object P20999: TPanel
  end
  object P21000: TPanel
  end
  object P21001: TPanel
  end
  object P21002: TPanel
  end
  object P21003: TPanel
  end
  object P21004: TPanel
  end
  object P21005: TPanel
  end
  object P21006: TPanel
  end
  object P21007: TPanel
  end
  object P21008: TPanel
  end
  object P21009: TPanel
  end
  object P21010: TPanel
  end
  object P21011: TPanel
  end
  object P21012: TPanel
  end
  object P21013: TPanel
  end
  object P21014: TPanel
  end
  object P21015: TPanel
  end
  object P21016: TPanel
  end
  object P21017: TPanel
  end
  object P21018: TPanel
  end
  object P21019: TPanel
  end
  object P21020: TPanel
  end
  object P21021: TPanel
  end
  object P21022: TPanel
  end
  object P21023: TPanel
  end
  object P21024: TPanel
  end
  object P21025: TPanel
  end
  object P21026: TPanel
  end
  object P21027: TPanel
  end
  object P21028: TPanel
  end
  object P21029: TPanel
  end
  object P21030: TPanel
  end
  object P21031: TPanel
  end
  object P21032: TPanel
  end
  object P21033: TPanel
  end
  object P21034: TPanel
  end
  object P21035: TPanel
  end
  object P21036: TPanel
  end
  object P21037: TPanel
  end
  object P21038: TPanel
  end
  object P21039: TPanel
  end
  object P21040: TPanel
  end
  object P21041: TPanel
  end
  object P21042: TPanel
  end
  object P21043: TPanel
  end
  object P21044: TPanel
  end
  object P21045: TPanel
  end
  object P21046: TPanel
  end
  object P21047: TPanel
  end
  object P21048: TPanel
  end
  object P21049: TPanel
  end
  object P21050: TPanel
  end
  object P21051: TPanel
  end
  object P21052: TPanel
  end
  object P21053: TPanel
  end
  object P21054: TPanel
  end
  object P21055: TPanel
  end
  object P21056: TPanel
  end
  object P21057: TPanel
  end
  object P21058: TPanel
  end
  object P21059: TPanel
  end
  object P21060: TPanel
  end
  object P21061: TPanel
  end
  object P21062: TPanel
  end
  object P21063: TPanel
  end
  object P21064: TPanel
  end
  object P21065: TPanel
  end
  object P21066: TPanel
  end
  object P21067: TPanel
  end
  object P21068: TPanel
  end
  object P21069: TPanel
  end
  object P21070: TPanel
  end
  object P21071: TPanel
  end
  object P21072: TPanel
  end
  object P21073: TPanel
  end
  object P21074: TPanel
  end
  object P21075: TPanel
  end
  object P21076: TPanel
  end
  object P21077: TPanel
  end
  object P21078: TPanel
  end
  object P21079: TPanel
  end
  object P21080: TPanel
  end
  object P21081: TPanel
  end
  object P21082: TPanel
  end
  object P21083: TPanel
  end
  object P21084: TPanel
  end
  object P21085: TPanel
  end
  object P21086: TPanel
  end
  object P21087: TPanel
  end
  object P21088: TPanel
  end
  object P21089: TPanel
  end
  object P21090: TPanel
  end
  object P21091: TPanel
  end
  object P21092: TPanel
  end
  object P21093: TPanel
  end
  object P21094: TPanel
  end
  object P21095: TPanel
  end
  object P21096: TPanel
  end
  object P21097: TPanel
  end
  object P21098: TPanel
  end
  object P21099: TPanel
  end
  object P21100: TPanel
  end
  object P21101: TPanel
  end
  object P21102: TPanel
  end
  object P21103: TPanel
  end
  object P21104: TPanel
  end
  object P21105: TPanel
  end
  object P21106: TPanel
  end
  object P21107: TPanel
  end
  object P21108: TPanel
  end
  object P21109: TPanel
  end
  object P21110: TPanel
  end
  object P21111: TPanel
  end
  object P21112: TPanel
  end
  object P21113: TPanel
  end
  object P21114: TPanel
  end
  object P21115: TPanel
  end
  object P21116: TPanel
  end
  object P21117: TPanel
  end
  object P21118: TPanel
  end
  object P21119: TPanel
  end
  object P21120: TPanel
  end
  object P21121: TPanel
  end
  object P21122: TPanel
  end
  object P21123: TPanel
  end
  object P21124: TPanel
  end
  object P21125: TPanel
  end
  object P21126: TPanel
  end
  object P21127: TPanel
  end
  object P21128: TPanel
  end
  object P21129: TPanel
  end
  object P21130: TPanel
  end
  object P21131: TPanel
  end
  object P21132: TPanel
  end
  object P21133: TPanel
  end
  object P21134: TPanel
  end
  object P21135: TPanel
  end
  object P21136: TPanel
  end
  object P21137: TPanel
  end
  object P21138: TPanel
  end
  object P21139: TPanel
  end
  object P21140: TPanel
  end
  object P21141: TPanel
  end
  object P21142: TPanel
  end
  object P21143: TPanel
  end
  object P21144: TPanel
  end
  object P21145: TPanel
  end
  object P21146: TPanel
  end
  object P21147: TPanel
  end
  object P21148: TPanel
  end
  object P21149: TPanel
  end
  object P21150: TPanel
  end
  object P21151: TPanel
  end
  object P21152: TPanel
  end
  object P21153: TPanel
  end
  object P21154: TPanel
  end
  object P21155: TPanel
  end
  object P21156: TPanel
  end
  object P21157: TPanel
  end
  object P21158: TPanel
  end
  object P21159: TPanel
  end
  object P21160: TPanel
  end
  object P21161: TPanel
  end
  object P21162: TPanel
  end
  object P21163: TPanel
  end
  object P21164: TPanel
  end
  object P21165: TPanel
  end
  object P21166: TPanel
  end
  object P21167: TPanel
  end
  object P21168: TPanel
  end
  object P21169: TPanel
  end
  object P21170: TPanel
  end
  object P21171: TPanel
  end
  object P21172: TPanel
  end
  object P21173: TPanel
  end
  object P21174: TPanel
  end
  object P21175: TPanel
  end
  object P21176: TPanel
  end
  object P21177: TPanel
  end
  object P21178: TPanel
  end
  object P21179: TPanel
  end
  object P21180: TPanel
  end
  object P21181: TPanel
  end
  object P21182: TPanel
  end
  object P21183: TPanel
  end
  object P21184: TPanel
  end
  object P21185: TPanel
  end
  object P21186: TPanel
  end
  object P21187: TPanel
  end
  object P21188: TPanel
  end
  object P21189: TPanel
  end
  object P21190: TPanel
  end
  object P21191: TPanel
  end
  object P21192: TPanel
  end
  object P21193: TPanel
  end
  object P21194: TPanel
  end
  object P21195: TPanel
  end
  object P21196: TPanel
  end
  object P21197: TPanel
  end
  object P21198: TPanel
  end
  object P21199: TPanel
  end
  object P21200: TPanel
  end
  object P21201: TPanel
  end
  object P21202: TPanel
  end
  object P21203: TPanel
  end
  object P21204: TPanel
  end
  object P21205: TPanel
  end
  object P21206: TPanel
  end
  object P21207: TPanel
  end
  object P21208: TPanel
  end
  object P21209: TPanel
  end
  object P21210: TPanel
  end
  object P21211: TPanel
  end
  object P21212: TPanel
  end
  object P21213: TPanel
  end
  object P21214: TPanel
  end
  object P21215: TPanel
  end
  object P21216: TPanel
  end
  object P21217: TPanel
  end
  object P21218: TPanel
  end
  object P21219: TPanel
  end
  object P21220: TPanel
  end
  object P21221: TPanel
  end
  object P21222: TPanel
  end
  object P21223: TPanel
  end
  object P21224: TPanel
  end
  object P21225: TPanel
  end
  object P21226: TPanel
  end
  object P21227: TPanel
  end
  object P21228: TPanel
  end
  object P21229: TPanel
  end
  object P21230: TPanel
  end
  object P21231: TPanel
  end
  object P21232: TPanel
  end
  object P21233: TPanel
  end
  object P21234: TPanel
  end
  object P21235: TPanel
  end
  object P21236: TPanel
  end
  object P21237: TPanel
  end
  object P21238: TPanel
  end
  object P21239: TPanel
  end
  object P21240: TPanel
  end
  object P21241: TPanel
  end
  object P21242: TPanel
  end
  object P21243: TPanel
  end
  object P21244: TPanel
  end
  object P21245: TPanel
  end
  object P21246: TPanel
  end
  object P21247: TPanel
  end
  object P21248: TPanel
  end
  object P21249: TPanel
  end
  object P21250: TPanel
  end
  object P21251: TPanel
  end
  object P21252: TPanel
  end
  object P21253: TPanel
  end
  object P21254: TPanel
  end
  object P21255: TPanel
  end
  object P21256: TPanel
  end
  object P21257: TPanel
  end
  object P21258: TPanel
  end
  object P21259: TPanel
  end
  object P21260: TPanel
  end
  object P21261: TPanel
  end
  object P21262: TPanel
  end
  object P21263: TPanel
  end
  object P21264: TPanel
  end
  object P21265: TPanel
  end
  object P21266: TPanel
  end
  object P21267: TPanel
  end
  object P21268: TPanel
  end
  object P21269: TPanel
  end
  object P21270: TPanel
  end
  object P21271: TPanel
  end
  object P21272: TPanel
  end
  object P21273: TPanel
  end
  object P21274: TPanel
  end
  object P21275: TPanel
  end
  object P21276: TPanel
  end
  object P21277: TPanel
  end
  object P21278: TPanel
  end
  object P21279: TPanel
  end
  object P21280: TPanel
  end
  object P21281: TPanel
  end
  object P21282: TPanel
  end
  object P21283: TPanel
  end
  object P21284: TPanel
  end
  object P21285: TPanel
  end
  object P21286: TPanel
  end
  object P21287: TPanel
  end
  object P21288: TPanel
  end
  object P21289: TPanel
  end
  object P21290: TPanel
  end
  object P21291: TPanel
  end
  object P21292: TPanel
  end
  object P21293: TPanel
  end
  object P21294: TPanel
  end
  object P21295: TPanel
  end
  object P21296: TPanel
  end
  object P21297: TPanel
  end
  object P21298: TPanel
  end
  object P21299: TPanel
  end
  object P21300: TPanel
  end
  object P21301: TPanel
  end
  object P21302: TPanel
  end
  object P21303: TPanel
  end
  object P21304: TPanel
  end
  object P21305: TPanel
  end
  object P21306: TPanel
  end
  object P21307: TPanel
  end
  object P21308: TPanel
  end
  object P21309: TPanel
  end
  object P21310: TPanel
  end
  object P21311: TPanel
  end
  object P21312: TPanel
  end
  object P21313: TPanel
  end
  object P21314: TPanel
  end
  object P21315: TPanel
  end
  object P21316: TPanel
  end
  object P21317: TPanel
  end
  object P21318: TPanel
  end
  object P21319: TPanel
  end
  object P21320: TPanel
  end
  object P21321: TPanel
  end
  object P21322: TPanel
  end
  object P21323: TPanel
  end
  object P21324: TPanel
  end
  object P21325: TPanel
  end
  object P21326: TPanel
  end
  object P21327: TPanel
  end
  object P21328: TPanel
  end
  object P21329: TPanel
  end
  object P21330: TPanel
  end
  object P21331: TPanel
  end
  object P21332: TPanel
  end
  object P21333: TPanel
  end
  object P21334: TPanel
  end
  object P21335: TPanel
  end
  object P21336: TPanel
  end
  object P21337: TPanel
  end
  object P21338: TPanel
  end
  object P21339: TPanel
  end
  object P21340: TPanel
  end
  object P21341: TPanel
  end
  object P21342: TPanel
  end
  object P21343: TPanel
  end
  object P21344: TPanel
  end
  object P21345: TPanel
  end
  object P21346: TPanel
  end
  object P21347: TPanel
  end
  object P21348: TPanel
  end
  object P21349: TPanel
  end
  object P21350: TPanel
  end
  object P21351: TPanel
  end
  object P21352: TPanel
  end
  object P21353: TPanel
  end
  object P21354: TPanel
  end
  object P21355: TPanel
  end
  object P21356: TPanel
  end
  object P21357: TPanel
  end
  object P21358: TPanel
  end
  object P21359: TPanel
  end
  object P21360: TPanel
  end
  object P21361: TPanel
  end
  object P21362: TPanel
  end
  object P21363: TPanel
  end
  object P21364: TPanel
  end
  object P21365: TPanel
  end
  object P21366: TPanel
  end
  object P21367: TPanel
  end
  object P21368: TPanel
  end
  object P21369: TPanel
  end
  object P21370: TPanel
  end
  object P21371: TPanel
  end
  object P21372: TPanel
  end
  object P21373: TPanel
  end
  object P21374: TPanel
  end
  object P21375: TPanel
  end
  object P21376: TPanel
  end
  object P21377: TPanel
  end
  object P21378: TPanel
  end
  object P21379: TPanel
  end
  object P21380: TPanel
  end
  object P21381: TPanel
  end
  object P21382: TPanel
  end
  object P21383: TPanel
  end
  object P21384: TPanel
  end
  object P21385: TPanel
  end
  object P21386: TPanel
  end
  object P21387: TPanel
  end
  object P21388: TPanel
  end
  object P21389: TPanel
  end
  object P21390: TPanel
  end
  object P21391: TPanel
  end
  object P21392: TPanel
  end
  object P21393: TPanel
  end
  object P21394: TPanel
  end
  object P21395: TPanel
  end
  object P21396: TPanel
  end
  object P21397: TPanel
  end
  object P21398: TPanel
  end
  object P21399: TPanel
  end
  object P21400: TPanel
  end
  object P21401: TPanel
  end
  object P21402: TPanel
  end
  object P21403: TPanel
  end
  object P21404: TPanel
  end
  object P21405: TPanel
  end
  object P21406: TPanel
  end
  object P21407: TPanel
  end
  object P21408: TPanel
  end
  object P21409: TPanel
  end
  object P21410: TPanel
  end
  object P21411: TPanel
  end
  object P21412: TPanel
  end
  object P21413: TPanel
  end
  object P21414: TPanel
  end
  object P21415: TPanel
  end
  object P21416: TPanel
  end
  object P21417: TPanel
  end
  object P21418: TPanel
  end
  object P21419: TPanel
  end
  object P21420: TPanel
  end
  object P21421: TPanel
  end
  object P21422: TPanel
  end
  object P21423: TPanel
  end
  object P21424: TPanel
  end
  object P21425: TPanel
  end
  object P21426: TPanel
  end
  object P21427: TPanel
  end
  object P21428: TPanel
  end
  object P21429: TPanel
  end
  object P21430: TPanel
  end
  object P21431: TPanel
  end
  object P21432: TPanel
  end
  object P21433: TPanel
  end
  object P21434: TPanel
  end
  object P21435: TPanel
  end
  object P21436: TPanel
  end
  object P21437: TPanel
  end
  object P21438: TPanel
  end
  object P21439: TPanel
  end
  object P21440: TPanel
  end
  object P21441: TPanel
  end
  object P21442: TPanel
  end
  object P21443: TPanel
  end
  object P21444: TPanel
  end
  object P21445: TPanel
  end
  object P21446: TPanel
  end
  object P21447: TPanel
  end
  object P21448: TPanel
  end
  object P21449: TPanel
  end
  object P21450: TPanel
  end
  object P21451: TPanel
  end
  object P21452: TPanel
  end
  object P21453: TPanel
  end
  object P21454: TPanel
  end
  object P21455: TPanel
  end
  object P21456: TPanel
  end
  object P21457: TPanel
  end
  object P21458: TPanel
  end
  object P21459: TPanel
  end
  object P21460: TPanel
  end
  object P21461: TPanel
  end
  object P21462: TPanel
  end
  object P21463: TPanel
  end
  object P21464: TPanel
  end
  object P21465: TPanel
  end
  object P21466: TPanel
  end
  object P21467: TPanel
  end
  object P21468: TPanel
  end
  object P21469: TPanel
  end
  object P21470: TPanel
  end
  object P21471: TPanel
  end
  object P21472: TPanel
  end
  object P21473: TPanel
  end
  object P21474: TPanel
  end
  object P21475: TPanel
  end
  object P21476: TPanel
  end
  object P21477: TPanel
  end
  object P21478: TPanel
  end
  object P21479: TPanel
  end
  object P21480: TPanel
  end
  object P21481: TPanel
  end
  object P21482: TPanel
  end
  object P21483: TPanel
  end
  object P21484: TPanel
  end
  object P21485: TPanel
  end
  object P21486: TPanel
  end
  object P21487: TPanel
  end
  object P21488: TPanel
  end
  object P21489: TPanel
  end
  object P21490: TPanel
  end
  object P21491: TPanel
  end
  object P21492: TPanel
  end
  object P21493: TPanel
  end
  object P21494: TPanel
  end
  object P21495: TPanel
  end
  object P21496: TPanel
  end
  object P21497: TPanel
  end
  object P21498: TPanel
  end
  object P21499: TPanel
  end
  object P21500: TPanel
  end
  object P21501: TPanel
  end
  object P21502: TPanel
  end
  object P21503: TPanel
  end
  object P21504: TPanel
  end
  object P21505: TPanel
  end
  object P21506: TPanel
  end
  object P21507: TPanel
  end
  object P21508: TPanel
  end
  object P21509: TPanel
  end
  object P21510: TPanel
  end
  object P21511: TPanel
  end
  object P21512: TPanel
  end
  object P21513: TPanel
  end
  object P21514: TPanel
  end
  object P21515: TPanel
  end
  object P21516: TPanel
  end
  object P21517: TPanel
  end
  object P21518: TPanel
  end
  object P21519: TPanel
  end
  object P21520: TPanel
  end
  object P21521: TPanel
  end
  object P21522: TPanel
  end
  object P21523: TPanel
  end
  object P21524: TPanel
  end
  object P21525: TPanel
  end
  object P21526: TPanel
  end
  object P21527: TPanel
  end
  object P21528: TPanel
  end
  object P21529: TPanel
  end
  object P21530: TPanel
  end
  object P21531: TPanel
  end
  object P21532: TPanel
  end
  object P21533: TPanel
  end
  object P21534: TPanel
  end
  object P21535: TPanel
  end
  object P21536: TPanel
  end
  object P21537: TPanel
  end
  object P21538: TPanel
  end
  object P21539: TPanel
  end
  object P21540: TPanel
  end
  object P21541: TPanel
  end
  object P21542: TPanel
  end
  object P21543: TPanel
  end
  object P21544: TPanel
  end
  object P21545: TPanel
  end
  object P21546: TPanel
  end
  object P21547: TPanel
  end
  object P21548: TPanel
  end
  object P21549: TPanel
  end
  object P21550: TPanel
  end
  object P21551: TPanel
  end
  object P21552: TPanel
  end
  object P21553: TPanel
  end
  object P21554: TPanel
  end
  object P21555: TPanel
  end
  object P21556: TPanel
  end
  object P21557: TPanel
  end
  object P21558: TPanel
  end
  object P21559: TPanel
  end
  object P21560: TPanel
  end
  object P21561: TPanel
  end
  object P21562: TPanel
  end
  object P21563: TPanel
  end
  object P21564: TPanel
  end
  object P21565: TPanel
  end
  object P21566: TPanel
  end
  object P21567: TPanel
  end
  object P21568: TPanel
  end
  object P21569: TPanel
  end
  object P21570: TPanel
  end
  object P21571: TPanel
  end
  object P21572: TPanel
  end
  object P21573: TPanel
  end
  object P21574: TPanel
  end
  object P21575: TPanel
  end
  object P21576: TPanel
  end
  object P21577: TPanel
  end
  object P21578: TPanel
  end
  object P21579: TPanel
  end
  object P21580: TPanel
  end
  object P21581: TPanel
  end
  object P21582: TPanel
  end
  object P21583: TPanel
  end
  object P21584: TPanel
  end
  object P21585: TPanel
  end
  object P21586: TPanel
  end
  object P21587: TPanel
  end
  object P21588: TPanel
  end
  object P21589: TPanel
  end
  object P21590: TPanel
  end
  object P21591: TPanel
  end
  object P21592: TPanel
  end
  object P21593: TPanel
  end
  object P21594: TPanel
  end
  object P21595: TPanel
  end
  object P21596: TPanel
  end
  object P21597: TPanel
  end
  object P21598: TPanel
  end
  object P21599: TPanel
  end
  object P21600: TPanel
  end
  object P21601: TPanel
  end
  object P21602: TPanel
  end
  object P21603: TPanel
  end
  object P21604: TPanel
  end
  object P21605: TPanel
  end
  object P21606: TPanel
  end
  object P21607: TPanel
  end
  object P21608: TPanel
  end
  object P21609: TPanel
  end
  object P21610: TPanel
  end
  object P21611: TPanel
  end
  object P21612: TPanel
  end
  object P21613: TPanel
  end
  object P21614: TPanel
  end
  object P21615: TPanel
  end
  object P21616: TPanel
  end
  object P21617: TPanel
  end
  object P21618: TPanel
  end
  object P21619: TPanel
  end
  object P21620: TPanel
  end
  object P21621: TPanel
  end
  object P21622: TPanel
  end
  object P21623: TPanel
  end
  object P21624: TPanel
  end
  object P21625: TPanel
  end
  object P21626: TPanel
  end
  object P21627: TPanel
  end
  object P21628: TPanel
  end
  object P21629: TPanel
  end
  object P21630: TPanel
  end
  object P21631: TPanel
  end
  object P21632: TPanel
  end
  object P21633: TPanel
  end
  object P21634: TPanel
  end
  object P21635: TPanel
  end
  object P21636: TPanel
  end
  object P21637: TPanel
  end
  object P21638: TPanel
  end
  object P21639: TPanel
  end
  object P21640: TPanel
  end
  object P21641: TPanel
  end
  object P21642: TPanel
  end
  object P21643: TPanel
  end
  object P21644: TPanel
  end
  object P21645: TPanel
  end
  object P21646: TPanel
  end
  object P21647: TPanel
  end
  object P21648: TPanel
  end
  object P21649: TPanel
  end
  object P21650: TPanel
  end
  object P21651: TPanel
  end
  object P21652: TPanel
  end
  object P21653: TPanel
  end
  object P21654: TPanel
  end
  object P21655: TPanel
  end
  object P21656: TPanel
  end
  object P21657: TPanel
  end
  object P21658: TPanel
  end
  object P21659: TPanel
  end
  object P21660: TPanel
  end
  object P21661: TPanel
  end
  object P21662: TPanel
  end
  object P21663: TPanel
  end
  object P21664: TPanel
  end
  object P21665: TPanel
  end
  object P21666: TPanel
  end
  object P21667: TPanel
  end
  object P21668: TPanel
  end
  object P21669: TPanel
  end
  object P21670: TPanel
  end
  object P21671: TPanel
  end
  object P21672: TPanel
  end
  object P21673: TPanel
  end
  object P21674: TPanel
  end
  object P21675: TPanel
  end
  object P21676: TPanel
  end
  object P21677: TPanel
  end
  object P21678: TPanel
  end
  object P21679: TPanel
  end
  object P21680: TPanel
  end
  object P21681: TPanel
  end
  object P21682: TPanel
  end
  object P21683: TPanel
  end
  object P21684: TPanel
  end
  object P21685: TPanel
  end
  object P21686: TPanel
  end
  object P21687: TPanel
  end
  object P21688: TPanel
  end
  object P21689: TPanel
  end
  object P21690: TPanel
  end
  object P21691: TPanel
  end
  object P21692: TPanel
  end
  object P21693: TPanel
  end
  object P21694: TPanel
  end
  object P21695: TPanel
  end
  object P21696: TPanel
  end
  object P21697: TPanel
  end
  object P21698: TPanel
  end
  object P21699: TPanel
  end
  object P21700: TPanel
  end
  object P21701: TPanel
  end
  object P21702: TPanel
  end
  object P21703: TPanel
  end
  object P21704: TPanel
  end
  object P21705: TPanel
  end
  object P21706: TPanel
  end
  object P21707: TPanel
  end
  object P21708: TPanel
  end
  object P21709: TPanel
  end
  object P21710: TPanel
  end
  object P21711: TPanel
  end
  object P21712: TPanel
  end
  object P21713: TPanel
  end
  object P21714: TPanel
  end
  object P21715: TPanel
  end
  object P21716: TPanel
  end
  object P21717: TPanel
  end
  object P21718: TPanel
  end
  object P21719: TPanel
  end
  object P21720: TPanel
  end
  object P21721: TPanel
  end
  object P21722: TPanel
  end
  object P21723: TPanel
  end
  object P21724: TPanel
  end
  object P21725: TPanel
  end
  object P21726: TPanel
  end
  object P21727: TPanel
  end
  object P21728: TPanel
  end
  object P21729: TPanel
  end
  object P21730: TPanel
  end
  object P21731: TPanel
  end
  object P21732: TPanel
  end
  object P21733: TPanel
  end
  object P21734: TPanel
  end
  object P21735: TPanel
  end
  object P21736: TPanel
  end
  object P21737: TPanel
  end
  object P21738: TPanel
  end
  object P21739: TPanel
  end
  object P21740: TPanel
  end
  object P21741: TPanel
  end
  object P21742: TPanel
  end
  object P21743: TPanel
  end
  object P21744: TPanel
  end
  object P21745: TPanel
  end
  object P21746: TPanel
  end
  object P21747: TPanel
  end
  object P21748: TPanel
  end
  object P21749: TPanel
  end
  object P21750: TPanel
  end
  object P21751: TPanel
  end
  object P21752: TPanel
  end
  object P21753: TPanel
  end
  object P21754: TPanel
  end
  object P21755: TPanel
  end
  object P21756: TPanel
  end
  object P21757: TPanel
  end
  object P21758: TPanel
  end
  object P21759: TPanel
  end
  object P21760: TPanel
  end
  object P21761: TPanel
  end
  object P21762: TPanel
  end
  object P21763: TPanel
  end
  object P21764: TPanel
  end
  object P21765: TPanel
  end
  object P21766: TPanel
  end
  object P21767: TPanel
  end
  object P21768: TPanel
  end
  object P21769: TPanel
  end
  object P21770: TPanel
  end
  object P21771: TPanel
  end
  object P21772: TPanel
  end
  object P21773: TPanel
  end
  object P21774: TPanel
  end
  object P21775: TPanel
  end
  object P21776: TPanel
  end
  object P21777: TPanel
  end
  object P21778: TPanel
  end
  object P21779: TPanel
  end
  object P21780: TPanel
  end
  object P21781: TPanel
  end
  object P21782: TPanel
  end
  object P21783: TPanel
  end
  object P21784: TPanel
  end
  object P21785: TPanel
  end
  object P21786: TPanel
  end
  object P21787: TPanel
  end
  object P21788: TPanel
  end
  object P21789: TPanel
  end
  object P21790: TPanel
  end
  object P21791: TPanel
  end
  object P21792: TPanel
  end
  object P21793: TPanel
  end
  object P21794: TPanel
  end
  object P21795: TPanel
  end
  object P21796: TPanel
  end
  object P21797: TPanel
  end
  object P21798: TPanel
  end
  object P21799: TPanel
  end
  object P21800: TPanel
  end
  object P21801: TPanel
  end
  object P21802: TPanel
  end
  object P21803: TPanel
  end
  object P21804: TPanel
  end
  object P21805: TPanel
  end
  object P21806: TPanel
  end
  object P21807: TPanel
  end
  object P21808: TPanel
  end
  object P21809: TPanel
  end
  object P21810: TPanel
  end
  object P21811: TPanel
  end
  object P21812: TPanel
  end
  object P21813: TPanel
  end
  object P21814: TPanel
  end
  object P21815: TPanel
  end
  object P21816: TPanel
  end
  object P21817: TPanel
  end
  object P21818: TPanel
  end
  object P21819: TPanel
  end
  object P21820: TPanel
  end
  object P21821: TPanel
  end
  object P21822: TPanel
  end
  object P21823: TPanel
  end
  object P21824: TPanel
  end
  object P21825: TPanel
  end
  object P21826: TPanel
  end
  object P21827: TPanel
  end
  object P21828: TPanel
  end
  object P21829: TPanel
  end
  object P21830: TPanel
  end
  object P21831: TPanel
  end
  object P21832: TPanel
  end
  object P21833: TPanel
  end
  object P21834: TPanel
  end
  object P21835: TPanel
  end
  object P21836: TPanel
  end
  object P21837: TPanel
  end
  object P21838: TPanel
  end
  object P21839: TPanel
  end
  object P21840: TPanel
  end
  object P21841: TPanel
  end
  object P21842: TPanel
  end
  object P21843: TPanel
  end
  object P21844: TPanel
  end
  object P21845: TPanel
  end
  object P21846: TPanel
  end
  object P21847: TPanel
  end
  object P21848: TPanel
  end
  object P21849: TPanel
  end
  object P21850: TPanel
  end
  object P21851: TPanel
  end
  object P21852: TPanel
  end
  object P21853: TPanel
  end
  object P21854: TPanel
  end
  object P21855: TPanel
  end
  object P21856: TPanel
  end
  object P21857: TPanel
  end
  object P21858: TPanel
  end
  object P21859: TPanel
  end
  object P21860: TPanel
  end
  object P21861: TPanel
  end
  object P21862: TPanel
  end
  object P21863: TPanel
  end
  object P21864: TPanel
  end
  object P21865: TPanel
  end
  object P21866: TPanel
  end
  object P21867: TPanel
  end
  object P21868: TPanel
  end
  object P21869: TPanel
  end
  object P21870: TPanel
  end
  object P21871: TPanel
  end
  object P21872: TPanel
  end
  object P21873: TPanel
  end
  object P21874: TPanel
  end
  object P21875: TPanel
  end
  object P21876: TPanel
  end
  object P21877: TPanel
  end
  object P21878: TPanel
  end
  object P21879: TPanel
  end
  object P21880: TPanel
  end
  object P21881: TPanel
  end
  object P21882: TPanel
  end
  object P21883: TPanel
  end
  object P21884: TPanel
  end
  object P21885: TPanel
  end
  object P21886: TPanel
  end
  object P21887: TPanel
  end
  object P21888: TPanel
  end
  object P21889: TPanel
  end
  object P21890: TPanel
  end
  object P21891: TPanel
  end
  object P21892: TPanel
  end
  object P21893: TPanel
  end
  object P21894: TPanel
  end
  object P21895: TPanel
  end
  object P21896: TPanel
  end
  object P21897: TPanel
  end
  object P21898: TPanel
  end
  object P21899: TPanel
  end
  object P21900: TPanel
  end
  object P21901: TPanel
  end
  object P21902: TPanel
  end
  object P21903: TPanel
  end
  object P21904: TPanel
  end
  object P21905: TPanel
  end
  object P21906: TPanel
  end
  object P21907: TPanel
  end
  object P21908: TPanel
  end
  object P21909: TPanel
  end
  object P21910: TPanel
  end
  object P21911: TPanel
  end
  object P21912: TPanel
  end
  object P21913: TPanel
  end
  object P21914: TPanel
  end
  object P21915: TPanel
  end
  object P21916: TPanel
  end
  object P21917: TPanel
  end
  object P21918: TPanel
  end
  object P21919: TPanel
  end
  object P21920: TPanel
  end
  object P21921: TPanel
  end
  object P21922: TPanel
  end
  object P21923: TPanel
  end
  object P21924: TPanel
  end
  object P21925: TPanel
  end
  object P21926: TPanel
  end
  object P21927: TPanel
  end
  object P21928: TPanel
  end
  object P21929: TPanel
  end
  object P21930: TPanel
  end
  object P21931: TPanel
  end
  object P21932: TPanel
  end
  object P21933: TPanel
  end
  object P21934: TPanel
  end
  object P21935: TPanel
  end
  object P21936: TPanel
  end
  object P21937: TPanel
  end
  object P21938: TPanel
  end
  object P21939: TPanel
  end
  object P21940: TPanel
  end
  object P21941: TPanel
  end
  object P21942: TPanel
  end
  object P21943: TPanel
  end
  object P21944: TPanel
  end
  object P21945: TPanel
  end
  object P21946: TPanel
  end
  object P21947: TPanel
  end
  object P21948: TPanel
  end
  object P21949: TPanel
  end
  object P21950: TPanel
  end
  object P21951: TPanel
  end
  object P21952: TPanel
  end
  object P21953: TPanel
  end
  object P21954: TPanel
  end
  object P21955: TPanel
  end
  object P21956: TPanel
  end
  object P21957: TPanel
  end
  object P21958: TPanel
  end
  object P21959: TPanel
  end
  object P21960: TPanel
  end
  object P21961: TPanel
  end
  object P21962: TPanel
  end
  object P21963: TPanel
  end
  object P21964: TPanel
  end
  object P21965: TPanel
  end
  object P21966: TPanel
  end
  object P21967: TPanel
  end
  object P21968: TPanel
  end
  object P21969: TPanel
  end
  object P21970: TPanel
  end
  object P21971: TPanel
  end
  object P21972: TPanel
  end
  object P21973: TPanel
  end
  object P21974: TPanel
  end
  object P21975: TPanel
  end
  object P21976: TPanel
  end
  object P21977: TPanel
  end
  object P21978: TPanel
  end
  object P21979: TPanel
  end
  object P21980: TPanel
  end
  object P21981: TPanel
  end
  object P21982: TPanel
  end
  object P21983: TPanel
  end
  object P21984: TPanel
  end
  object P21985: TPanel
  end
  object P21986: TPanel
  end
  object P21987: TPanel
  end
  object P21988: TPanel
  end
  object P21989: TPanel
  end
  object P21990: TPanel
  end
  object P21991: TPanel
  end
  object P21992: TPanel
  end
  object P21993: TPanel
  end
  object P21994: TPanel
  end
  object P21995: TPanel
  end
  object P21996: TPanel
  end
  object P21997: TPanel
  end
  object P21998: TPanel
  end
  object P21999: TPanel
  end
  object P22000: TPanel
  end
  object P22001: TPanel
  end
  object P22002: TPanel
  end
  object P22003: TPanel
  end
  object P22004: TPanel
  end
  object P22005: TPanel
  end
  object P22006: TPanel
  end
  object P22007: TPanel
  end
  object P22008: TPanel
  end
  object P22009: TPanel
  end
  object P22010: TPanel
  end
  object P22011: TPanel
  end
  object P22012: TPanel
  end
  object P22013: TPanel
  end
  object P22014: TPanel
  end
  object P22015: TPanel
  end
  object P22016: TPanel
  end
  object P22017: TPanel
  end
  object P22018: TPanel
  end
  object P22019: TPanel
  end
  object P22020: TPanel
  end
  object P22021: TPanel
  end
  object P22022: TPanel
  end
  object P22023: TPanel
  end
  object P22024: TPanel
  end
  object P22025: TPanel
  end
  object P22026: TPanel
  end
  object P22027: TPanel
  end
  object P22028: TPanel
  end
  object P22029: TPanel
  end
  object P22030: TPanel
  end
  object P22031: TPanel
  end
  object P22032: TPanel
  end
  object P22033: TPanel
  end
  object P22034: TPanel
  end
  object P22035: TPanel
  end
  object P22036: TPanel
  end
  object P22037: TPanel
  end
  object P22038: TPanel
  end
  object P22039: TPanel
  end
  object P22040: TPanel
  end
  object P22041: TPanel
  end
  object P22042: TPanel
  end
  object P22043: TPanel
  end
  object P22044: TPanel
  end
  object P22045: TPanel
  end
  object P22046: TPanel
  end
  object P22047: TPanel
  end
  object P22048: TPanel
  end
  object P22049: TPanel
  end
  object P22050: TPanel
  end
  object P22051: TPanel
  end
  object P22052: TPanel
  end
  object P22053: TPanel
  end
  object P22054: TPanel
  end
  object P22055: TPanel
  end
  object P22056: TPanel
  end
  object P22057: TPanel
  end
  object P22058: TPanel
  end
  object P22059: TPanel
  end
  object P22060: TPanel
  end
  object P22061: TPanel
  end
  object P22062: TPanel
  end
  object P22063: TPanel
  end
  object P22064: TPanel
  end
  object P22065: TPanel
  end
  object P22066: TPanel
  end
  object P22067: TPanel
  end
  object P22068: TPanel
  end
  object P22069: TPanel
  end
  object P22070: TPanel
  end
  object P22071: TPanel
  end
  object P22072: TPanel
  end
  object P22073: TPanel
  end
  object P22074: TPanel
  end
  object P22075: TPanel
  end
  object P22076: TPanel
  end
  object P22077: TPanel
  end
  object P22078: TPanel
  end
  object P22079: TPanel
  end
  object P22080: TPanel
  end
  object P22081: TPanel
  end
  object P22082: TPanel
  end
  object P22083: TPanel
  end
  object P22084: TPanel
  end
  object P22085: TPanel
  end
  object P22086: TPanel
  end
  object P22087: TPanel
  end
  object P22088: TPanel
  end
  object P22089: TPanel
  end
  object P22090: TPanel
  end
  object P22091: TPanel
  end
  object P22092: TPanel
  end
  object P22093: TPanel
  end
  object P22094: TPanel
  end
  object P22095: TPanel
  end
  object P22096: TPanel
  end
  object P22097: TPanel
  end
  object P22098: TPanel
  end
  object P22099: TPanel
  end
  object P22100: TPanel
  end
  object P22101: TPanel
  end
  object P22102: TPanel
  end
  object P22103: TPanel
  end
  object P22104: TPanel
  end
  object P22105: TPanel
  end
  object P22106: TPanel
  end
  object P22107: TPanel
  end
  object P22108: TPanel
  end
  object P22109: TPanel
  end
  object P22110: TPanel
  end
  object P22111: TPanel
  end
  object P22112: TPanel
  end
  object P22113: TPanel
  end
  object P22114: TPanel
  end
  object P22115: TPanel
  end
  object P22116: TPanel
  end
  object P22117: TPanel
  end
  object P22118: TPanel
  end
  object P22119: TPanel
  end
  object P22120: TPanel
  end
  object P22121: TPanel
  end
  object P22122: TPanel
  end
  object P22123: TPanel
  end
  object P22124: TPanel
  end
  object P22125: TPanel
  end
  object P22126: TPanel
  end
  object P22127: TPanel
  end
  object P22128: TPanel
  end
  object P22129: TPanel
  end
  object P22130: TPanel
  end
  object P22131: TPanel
  end
  object P22132: TPanel
  end
  object P22133: TPanel
  end
  object P22134: TPanel
  end
  object P22135: TPanel
  end
  object P22136: TPanel
  end
  object P22137: TPanel
  end
  object P22138: TPanel
  end
  object P22139: TPanel
  end
  object P22140: TPanel
  end
  object P22141: TPanel
  end
  object P22142: TPanel
  end
  object P22143: TPanel
  end
  object P22144: TPanel
  end
  object P22145: TPanel
  end
  object P22146: TPanel
  end
  object P22147: TPanel
  end
  object P22148: TPanel
  end
  object P22149: TPanel
  end
  object P22150: TPanel
  end
  object P22151: TPanel
  end
  object P22152: TPanel
  end
  object P22153: TPanel
  end
  object P22154: TPanel
  end
  object P22155: TPanel
  end
  object P22156: TPanel
  end
  object P22157: TPanel
  end
  object P22158: TPanel
  end
  object P22159: TPanel
  end
  object P22160: TPanel
  end
  object P22161: TPanel
  end
  object P22162: TPanel
  end
  object P22163: TPanel
  end
  object P22164: TPanel
  end
  object P22165: TPanel
  end
  object P22166: TPanel
  end
  object P22167: TPanel
  end
  object P22168: TPanel
  end
  object P22169: TPanel
  end
  object P22170: TPanel
  end
  object P22171: TPanel
  end
  object P22172: TPanel
  end
  object P22173: TPanel
  end
  object P22174: TPanel
  end
  object P22175: TPanel
  end
  object P22176: TPanel
  end
  object P22177: TPanel
  end
  object P22178: TPanel
  end
  object P22179: TPanel
  end
  object P22180: TPanel
  end
  object P22181: TPanel
  end
  object P22182: TPanel
  end
  object P22183: TPanel
  end
  object P22184: TPanel
  end
  object P22185: TPanel
  end
  object P22186: TPanel
  end
  object P22187: TPanel
  end
  object P22188: TPanel
  end
  object P22189: TPanel
  end
  object P22190: TPanel
  end
  object P22191: TPanel
  end
  object P22192: TPanel
  end
  object P22193: TPanel
  end
  object P22194: TPanel
  end
  object P22195: TPanel
  end
  object P22196: TPanel
  end
  object P22197: TPanel
  end
  object P22198: TPanel
  end
  object P22199: TPanel
  end
  object P22200: TPanel
  end
  object P22201: TPanel
  end
  object P22202: TPanel
  end
  object P22203: TPanel
  end
  object P22204: TPanel
  end
  object P22205: TPanel
  end
  object P22206: TPanel
  end
  object P22207: TPanel
  end
  object P22208: TPanel
  end
  object P22209: TPanel
  end
  object P22210: TPanel
  end
  object P22211: TPanel
  end
  object P22212: TPanel
  end
  object P22213: TPanel
  end
  object P22214: TPanel
  end
  object P22215: TPanel
  end
  object P22216: TPanel
  end
  object P22217: TPanel
  end
  object P22218: TPanel
  end
  object P22219: TPanel
  end
  object P22220: TPanel
  end
  object P22221: TPanel
  end
  object P22222: TPanel
  end
  object P22223: TPanel
  end
  object P22224: TPanel
  end
  object P22225: TPanel
  end
  object P22226: TPanel
  end
  object P22227: TPanel
  end
  object P22228: TPanel
  end
  object P22229: TPanel
  end
  object P22230: TPanel
  end
  object P22231: TPanel
  end
  object P22232: TPanel
  end
  object P22233: TPanel
  end
  object P22234: TPanel
  end
  object P22235: TPanel
  end
  object P22236: TPanel
  end
  object P22237: TPanel
  end
  object P22238: TPanel
  end
  object P22239: TPanel
  end
  object P22240: TPanel
  end
  object P22241: TPanel
  end
  object P22242: TPanel
  end
  object P22243: TPanel
  end
  object P22244: TPanel
  end
  object P22245: TPanel
  end
  object P22246: TPanel
  end
  object P22247: TPanel
  end
  object P22248: TPanel
  end
  object P22249: TPanel
  end
  object P22250: TPanel
  end
  object P22251: TPanel
  end
  object P22252: TPanel
  end
  object P22253: TPanel
  end
  object P22254: TPanel
  end
  object P22255: TPanel
  end
  object P22256: TPanel
  end
  object P22257: TPanel
  end
  object P22258: TPanel
  end
  object P22259: TPanel
  end
  object P22260: TPanel
  end
  object P22261: TPanel
  end
  object P22262: TPanel
  end
  object P22263: TPanel
  end
  object P22264: TPanel
  end
  object P22265: TPanel
  end
  object P22266: TPanel
  end
  object P22267: TPanel
  end
  object P22268: TPanel
  end
  object P22269: TPanel
  end
  object P22270: TPanel
  end
  object P22271: TPanel
  end
  object P22272: TPanel
  end
  object P22273: TPanel
  end
  object P22274: TPanel
  end
  object P22275: TPanel
  end
  object P22276: TPanel
  end
  object P22277: TPanel
  end
  object P22278: TPanel
  end
  object P22279: TPanel
  end
  object P22280: TPanel
  end
  object P22281: TPanel
  end
  object P22282: TPanel
  end
  object P22283: TPanel
  end
  object P22284: TPanel
  end
  object P22285: TPanel
  end
  object P22286: TPanel
  end
  object P22287: TPanel
  end
  object P22288: TPanel
  end
  object P22289: TPanel
  end
  object P22290: TPanel
  end
  object P22291: TPanel
  end
  object P22292: TPanel
  end
  object P22293: TPanel
  end
  object P22294: TPanel
  end
  object P22295: TPanel
  end
  object P22296: TPanel
  end
  object P22297: TPanel
  end
  object P22298: TPanel
  end
  object P22299: TPanel
  end
  object P22300: TPanel
  end
  object P22301: TPanel
  end
  object P22302: TPanel
  end
  object P22303: TPanel
  end
  object P22304: TPanel
  end
  object P22305: TPanel
  end
  object P22306: TPanel
  end
  object P22307: TPanel
  end
  object P22308: TPanel
  end
  object P22309: TPanel
  end
  object P22310: TPanel
  end
  object P22311: TPanel
  end
  object P22312: TPanel
  end
  object P22313: TPanel
  end
  object P22314: TPanel
  end
  object P22315: TPanel
  end
  object P22316: TPanel
  end
  object P22317: TPanel
  end
  object P22318: TPanel
  end
  object P22319: TPanel
  end
  object P22320: TPanel
  end
  object P22321: TPanel
  end
  object P22322: TPanel
  end
  object P22323: TPanel
  end
  object P22324: TPanel
  end
  object P22325: TPanel
  end
  object P22326: TPanel
  end
  object P22327: TPanel
  end
  object P22328: TPanel
  end
  object P22329: TPanel
  end
  object P22330: TPanel
  end
  object P22331: TPanel
  end
  object P22332: TPanel
  end
  object P22333: TPanel
  end
  object P22334: TPanel
  end
  object P22335: TPanel
  end
  object P22336: TPanel
  end
  object P22337: TPanel
  end
  object P22338: TPanel
  end
  object P22339: TPanel
  end
  object P22340: TPanel
  end
  object P22341: TPanel
  end
  object P22342: TPanel
  end
  object P22343: TPanel
  end
  object P22344: TPanel
  end
  object P22345: TPanel
  end
  object P22346: TPanel
  end
  object P22347: TPanel
  end
  object P22348: TPanel
  end
  object P22349: TPanel
  end
  object P22350: TPanel
  end
  object P22351: TPanel
  end
  object P22352: TPanel
  end
  object P22353: TPanel
  end
  object P22354: TPanel
  end
  object P22355: TPanel
  end
  object P22356: TPanel
  end
  object P22357: TPanel
  end
  object P22358: TPanel
  end
  object P22359: TPanel
  end
  object P22360: TPanel
  end
  object P22361: TPanel
  end
  object P22362: TPanel
  end
  object P22363: TPanel
  end
  object P22364: TPanel
  end
  object P22365: TPanel
  end
  object P22366: TPanel
  end
  object P22367: TPanel
  end
  object P22368: TPanel
  end
  object P22369: TPanel
  end
  object P22370: TPanel
  end
  object P22371: TPanel
  end
  object P22372: TPanel
  end
  object P22373: TPanel
  end
  object P22374: TPanel
  end
  object P22375: TPanel
  end
  object P22376: TPanel
  end
  object P22377: TPanel
  end
  object P22378: TPanel
  end
  object P22379: TPanel
  end
  object P22380: TPanel
  end
  object P22381: TPanel
  end
  object P22382: TPanel
  end
  object P22383: TPanel
  end
  object P22384: TPanel
  end
  object P22385: TPanel
  end
  object P22386: TPanel
  end
  object P22387: TPanel
  end
  object P22388: TPanel
  end
  object P22389: TPanel
  end
  object P22390: TPanel
  end
  object P22391: TPanel
  end
  object P22392: TPanel
  end
  object P22393: TPanel
  end
  object P22394: TPanel
  end
  object P22395: TPanel
  end
  object P22396: TPanel
  end
  object P22397: TPanel
  end
  object P22398: TPanel
  end
  object P22399: TPanel
  end
  object P22400: TPanel
  end
  object P22401: TPanel
  end
  object P22402: TPanel
  end
  object P22403: TPanel
  end
  object P22404: TPanel
  end
  object P22405: TPanel
  end
  object P22406: TPanel
  end
  object P22407: TPanel
  end
  object P22408: TPanel
  end
  object P22409: TPanel
  end
  object P22410: TPanel
  end
  object P22411: TPanel
  end
  object P22412: TPanel
  end
  object P22413: TPanel
  end
  object P22414: TPanel
  end
  object P22415: TPanel
  end
  object P22416: TPanel
  end
  object P22417: TPanel
  end
  object P22418: TPanel
  end
  object P22419: TPanel
  end
  object P22420: TPanel
  end
  object P22421: TPanel
  end
  object P22422: TPanel
  end
  object P22423: TPanel
  end
  object P22424: TPanel
  end
  object P22425: TPanel
  end
  object P22426: TPanel
  end
  object P22427: TPanel
  end
  object P22428: TPanel
  end
  object P22429: TPanel
  end
  object P22430: TPanel
  end
  object P22431: TPanel
  end
  object P22432: TPanel
  end
  object P22433: TPanel
  end
  object P22434: TPanel
  end
  object P22435: TPanel
  end
  object P22436: TPanel
  end
  object P22437: TPanel
  end
  object P22438: TPanel
  end
  object P22439: TPanel
  end
  object P22440: TPanel
  end
  object P22441: TPanel
  end
  object P22442: TPanel
  end
  object P22443: TPanel
  end
  object P22444: TPanel
  end
  object P22445: TPanel
  end
  object P22446: TPanel
  end
  object P22447: TPanel
  end
  object P22448: TPanel
  end
  object P22449: TPanel
  end
  object P22450: TPanel
  end
  object P22451: TPanel
  end
  object P22452: TPanel
  end
  object P22453: TPanel
  end
  object P22454: TPanel
  end
  object P22455: TPanel
  end
  object P22456: TPanel
  end
  object P22457: TPanel
  end
  object P22458: TPanel
  end
  object P22459: TPanel
  end
  object P22460: TPanel
  end
  object P22461: TPanel
  end
  object P22462: TPanel
  end
  object P22463: TPanel
  end
  object P22464: TPanel
  end
  object P22465: TPanel
  end
  object P22466: TPanel
  end
  object P22467: TPanel
  end
  object P22468: TPanel
  end
  object P22469: TPanel
  end
  object P22470: TPanel
  end
  object P22471: TPanel
  end
  object P22472: TPanel
  end
  object P22473: TPanel
  end
  object P22474: TPanel
  end
  object P22475: TPanel
  end
  object P22476: TPanel
  end
  object P22477: TPanel
  end
  object P22478: TPanel
  end
  object P22479: TPanel
  end
  object P22480: TPanel
  end
  object P22481: TPanel
  end
  object P22482: TPanel
  end
  object P22483: TPanel
  end
  object P22484: TPanel
  end
  object P22485: TPanel
  end
  object P22486: TPanel
  end
  object P22487: TPanel
  end
  object P22488: TPanel
  end
  object P22489: TPanel
  end
  object P22490: TPanel
  end
  object P22491: TPanel
  end
  object P22492: TPanel
  end
  object P22493: TPanel
  end
  object P22494: TPanel
  end
  object P22495: TPanel
  end
  object P22496: TPanel
  end
  object P22497: TPanel
  end
  object P22498: TPanel
  end
  object P22499: TPanel
  end
  object P22500: TPanel
  end
  object P22501: TPanel
  end
  object P22502: TPanel
  end
  object P22503: TPanel
  end
  object P22504: TPanel
  end
  object P22505: TPanel
  end
  object P22506: TPanel
  end
  object P22507: TPanel
  end
  object P22508: TPanel
  end
  object P22509: TPanel
  end
  object P22510: TPanel
  end
  object P22511: TPanel
  end
  object P22512: TPanel
  end
  object P22513: TPanel
  end
  object P22514: TPanel
  end
  object P22515: TPanel
  end
  object P22516: TPanel
  end
  object P22517: TPanel
  end
  object P22518: TPanel
  end
  object P22519: TPanel
  end
  object P22520: TPanel
  end
  object P22521: TPanel
  end
  object P22522: TPanel
  end
  object P22523: TPanel
  end
  object P22524: TPanel
  end
  object P22525: TPanel
  end
  object P22526: TPanel
  end
  object P22527: TPanel
  end
  object P22528: TPanel
  end
  object P22529: TPanel
  end
  object P22530: TPanel
  end
  object P22531: TPanel
  end
  object P22532: TPanel
  end
  object P22533: TPanel
  end
  object P22534: TPanel
  end
  object P22535: TPanel
  end
  object P22536: TPanel
  end
  object P22537: TPanel
  end
  object P22538: TPanel
  end
  object P22539: TPanel
  end
  object P22540: TPanel
  end
  object P22541: TPanel
  end
  object P22542: TPanel
  end
  object P22543: TPanel
  end
  object P22544: TPanel
  end
  object P22545: TPanel
  end
  object P22546: TPanel
  end
  object P22547: TPanel
  end
  object P22548: TPanel
  end
  object P22549: TPanel
  end
  object P22550: TPanel
  end
  object P22551: TPanel
  end
  object P22552: TPanel
  end
  object P22553: TPanel
  end
  object P22554: TPanel
  end
  object P22555: TPanel
  end
  object P22556: TPanel
  end
  object P22557: TPanel
  end
  object P22558: TPanel
  end
  object P22559: TPanel
  end
  object P22560: TPanel
  end
  object P22561: TPanel
  end
  object P22562: TPanel
  end
  object P22563: TPanel
  end
  object P22564: TPanel
  end
  object P22565: TPanel
  end
  object P22566: TPanel
  end
  object P22567: TPanel
  end
  object P22568: TPanel
  end
  object P22569: TPanel
  end
  object P22570: TPanel
  end
  object P22571: TPanel
  end
  object P22572: TPanel
  end
  object P22573: TPanel
  end
  object P22574: TPanel
  end
  object P22575: TPanel
  end
  object P22576: TPanel
  end
  object P22577: TPanel
  end
  object P22578: TPanel
  end
  object P22579: TPanel
  end
  object P22580: TPanel
  end
  object P22581: TPanel
  end
  object P22582: TPanel
  end
  object P22583: TPanel
  end
  object P22584: TPanel
  end
  object P22585: TPanel
  end
  object P22586: TPanel
  end
  object P22587: TPanel
  end
  object P22588: TPanel
  end
  object P22589: TPanel
  end
  object P22590: TPanel
  end
  object P22591: TPanel
  end
  object P22592: TPanel
  end
  object P22593: TPanel
  end
  object P22594: TPanel
  end
  object P22595: TPanel
  end
  object P22596: TPanel
  end
  object P22597: TPanel
  end
  object P22598: TPanel
  end
  object P22599: TPanel
  end
  object P22600: TPanel
  end
  object P22601: TPanel
  end
  object P22602: TPanel
  end
  object P22603: TPanel
  end
  object P22604: TPanel
  end
  object P22605: TPanel
  end
  object P22606: TPanel
  end
  object P22607: TPanel
  end
  object P22608: TPanel
  end
  object P22609: TPanel
  end
  object P22610: TPanel
  end
  object P22611: TPanel
  end
  object P22612: TPanel
  end
  object P22613: TPanel
  end
  object P22614: TPanel
  end
  object P22615: TPanel
  end
  object P22616: TPanel
  end
  object P22617: TPanel
  end
  object P22618: TPanel
  end
  object P22619: TPanel
  end
  object P22620: TPanel
  end
  object P22621: TPanel
  end
  object P22622: TPanel
  end
  object P22623: TPanel
  end
  object P22624: TPanel
  end
  object P22625: TPanel
  end
  object P22626: TPanel
  end
  object P22627: TPanel
  end
  object P22628: TPanel
  end
  object P22629: TPanel
  end
  object P22630: TPanel
  end
  object P22631: TPanel
  end
  object P22632: TPanel
  end
  object P22633: TPanel
  end
  object P22634: TPanel
  end
  object P22635: TPanel
  end
  object P22636: TPanel
  end
  object P22637: TPanel
  end
  object P22638: TPanel
  end
  object P22639: TPanel
  end
  object P22640: TPanel
  end
  object P22641: TPanel
  end
  object P22642: TPanel
  end
  object P22643: TPanel
  end
  object P22644: TPanel
  end
  object P22645: TPanel
  end
  object P22646: TPanel
  end
  object P22647: TPanel
  end
  object P22648: TPanel
  end
  object P22649: TPanel
  end
  object P22650: TPanel
  end
  object P22651: TPanel
  end
  object P22652: TPanel
  end
  object P22653: TPanel
  end
  object P22654: TPanel
  end
  object P22655: TPanel
  end
  object P22656: TPanel
  end
  object P22657: TPanel
  end
  object P22658: TPanel
  end
  object P22659: TPanel
  end
  object P22660: TPanel
  end
  object P22661: TPanel
  end
  object P22662: TPanel
  end
  object P22663: TPanel
  end
  object P22664: TPanel
  end
  object P22665: TPanel
  end
  object P22666: TPanel
  end
  object P22667: TPanel
  end
  object P22668: TPanel
  end
  object P22669: TPanel
  end
  object P22670: TPanel
  end
  object P22671: TPanel
  end
  object P22672: TPanel
  end
  object P22673: TPanel
  end
  object P22674: TPanel
  end
  object P22675: TPanel
  end
  object P22676: TPanel
  end
  object P22677: TPanel
  end
  object P22678: TPanel
  end
  object P22679: TPanel
  end
  object P22680: TPanel
  end
  object P22681: TPanel
  end
  object P22682: TPanel
  end
  object P22683: TPanel
  end
  object P22684: TPanel
  end
  object P22685: TPanel
  end
  object P22686: TPanel
  end
  object P22687: TPanel
  end
  object P22688: TPanel
  end
  object P22689: TPanel
  end
  object P22690: TPanel
  end
  object P22691: TPanel
  end
  object P22692: TPanel
  end
  object P22693: TPanel
  end
  object P22694: TPanel
  end
  object P22695: TPanel
  end
  object P22696: TPanel
  end
  object P22697: TPanel
  end
  object P22698: TPanel
  end
  object P22699: TPanel
  end
  object P22700: TPanel
  end
  object P22701: TPanel
  end
  object P22702: TPanel
  end
  object P22703: TPanel
  end
  object P22704: TPanel
  end
  object P22705: TPanel
  end
  object P22706: TPanel
  end
  object P22707: TPanel
  end
  object P22708: TPanel
  end
  object P22709: TPanel
  end
  object P22710: TPanel
  end
  object P22711: TPanel
  end
  object P22712: TPanel
  end
  object P22713: TPanel
  end
  object P22714: TPanel
  end
  object P22715: TPanel
  end
  object P22716: TPanel
  end
  object P22717: TPanel
  end
  object P22718: TPanel
  end
  object P22719: TPanel
  end
  object P22720: TPanel
  end
  object P22721: TPanel
  end
  object P22722: TPanel
  end
  object P22723: TPanel
  end
  object P22724: TPanel
  end
  object P22725: TPanel
  end
  object P22726: TPanel
  end
  object P22727: TPanel
  end
  object P22728: TPanel
  end
  object P22729: TPanel
  end
  object P22730: TPanel
  end
  object P22731: TPanel
  end
  object P22732: TPanel
  end
  object P22733: TPanel
  end
  object P22734: TPanel
  end
  object P22735: TPanel
  end
  object P22736: TPanel
  end
  object P22737: TPanel
  end
  object P22738: TPanel
  end
  object P22739: TPanel
  end
  object P22740: TPanel
  end
  object P22741: TPanel
  end
  object P22742: TPanel
  end
  object P22743: TPanel
  end
  object P22744: TPanel
  end
  object P22745: TPanel
  end
  object P22746: TPanel
  end
  object P22747: TPanel
  end
  object P22748: TPanel
  end
  object P22749: TPanel
  end
  object P22750: TPanel
  end
  object P22751: TPanel
  end
  object P22752: TPanel
  end
  object P22753: TPanel
  end
  object P22754: TPanel
  end
  object P22755: TPanel
  end
  object P22756: TPanel
  end
  object P22757: TPanel
  end
  object P22758: TPanel
  end
  object P22759: TPanel
  end
  object P22760: TPanel
  end
  object P22761: TPanel
  end
  object P22762: TPanel
  end
  object P22763: TPanel
  end
  object P22764: TPanel
  end
  object P22765: TPanel
  end
  object P22766: TPanel
  end
  object P22767: TPanel
  end
  object P22768: TPanel
  end
  object P22769: TPanel
  end
  object P22770: TPanel
  end
  object P22771: TPanel
  end
  object P22772: TPanel
  end
  object P22773: TPanel
  end
  object P22774: TPanel
  end
  object P22775: TPanel
  end
  object P22776: TPanel
  end
  object P22777: TPanel
  end
  object P22778: TPanel
  end
  object P22779: TPanel
  end
  object P22780: TPanel
  end
  object P22781: TPanel
  end
  object P22782: TPanel
  end
  object P22783: TPanel
  end
  object P22784: TPanel
  end
  object P22785: TPanel
  end
  object P22786: TPanel
  end
  object P22787: TPanel
  end
  object P22788: TPanel
  end
  object P22789: TPanel
  end
  object P22790: TPanel
  end
  object P22791: TPanel
  end
  object P22792: TPanel
  end
  object P22793: TPanel
  end
  object P22794: TPanel
  end
  object P22795: TPanel
  end
  object P22796: TPanel
  end
  object P22797: TPanel
  end
  object P22798: TPanel
  end
  object P22799: TPanel
  end
  object P22800: TPanel
  end
  object P22801: TPanel
  end
  object P22802: TPanel
  end
  object P22803: TPanel
  end
  object P22804: TPanel
  end
  object P22805: TPanel
  end
  object P22806: TPanel
  end
  object P22807: TPanel
  end
  object P22808: TPanel
  end
  object P22809: TPanel
  end
  object P22810: TPanel
  end
  object P22811: TPanel
  end
  object P22812: TPanel
  end
  object P22813: TPanel
  end
  object P22814: TPanel
  end
  object P22815: TPanel
  end
  object P22816: TPanel
  end
  object P22817: TPanel
  end
  object P22818: TPanel
  end
  object P22819: TPanel
  end
  object P22820: TPanel
  end
  object P22821: TPanel
  end
  object P22822: TPanel
  end
  object P22823: TPanel
  end
  object P22824: TPanel
  end
  object P22825: TPanel
  end
  object P22826: TPanel
  end
  object P22827: TPanel
  end
  object P22828: TPanel
  end
  object P22829: TPanel
  end
  object P22830: TPanel
  end
  object P22831: TPanel
  end
  object P22832: TPanel
  end
  object P22833: TPanel
  end
  object P22834: TPanel
  end
  object P22835: TPanel
  end
  object P22836: TPanel
  end
  object P22837: TPanel
  end
  object P22838: TPanel
  end
  object P22839: TPanel
  end
  object P22840: TPanel
  end
  object P22841: TPanel
  end
  object P22842: TPanel
  end
  object P22843: TPanel
  end
  object P22844: TPanel
  end
  object P22845: TPanel
  end
  object P22846: TPanel
  end
  object P22847: TPanel
  end
  object P22848: TPanel
  end
  object P22849: TPanel
  end
  object P22850: TPanel
  end
  object P22851: TPanel
  end
  object P22852: TPanel
  end
  object P22853: TPanel
  end
  object P22854: TPanel
  end
  object P22855: TPanel
  end
  object P22856: TPanel
  end
  object P22857: TPanel
  end
  object P22858: TPanel
  end
  object P22859: TPanel
  end
  object P22860: TPanel
  end
  object P22861: TPanel
  end
  object P22862: TPanel
  end
  object P22863: TPanel
  end
  object P22864: TPanel
  end
  object P22865: TPanel
  end
  object P22866: TPanel
  end
  object P22867: TPanel
  end
  object P22868: TPanel
  end
  object P22869: TPanel
  end
  object P22870: TPanel
  end
  object P22871: TPanel
  end
  object P22872: TPanel
  end
  object P22873: TPanel
  end
  object P22874: TPanel
  end
  object P22875: TPanel
  end
  object P22876: TPanel
  end
  object P22877: TPanel
  end
  object P22878: TPanel
  end
  object P22879: TPanel
  end
  object P22880: TPanel
  end
  object P22881: TPanel
  end
  object P22882: TPanel
  end
  object P22883: TPanel
  end
  object P22884: TPanel
  end
  object P22885: TPanel
  end
  object P22886: TPanel
  end
  object P22887: TPanel
  end
  object P22888: TPanel
  end
  object P22889: TPanel
  end
  object P22890: TPanel
  end
  object P22891: TPanel
  end
  object P22892: TPanel
  end
  object P22893: TPanel
  end
  object P22894: TPanel
  end
  object P22895: TPanel
  end
  object P22896: TPanel
  end
  object P22897: TPanel
  end
  object P22898: TPanel
  end
  object P22899: TPanel
  end
  object P22900: TPanel
  end
  object P22901: TPanel
  end
  object P22902: TPanel
  end
  object P22903: TPanel
  end
  object P22904: TPanel
  end
  object P22905: TPanel
  end
  object P22906: TPanel
  end
  object P22907: TPanel
  end
  object P22908: TPanel
  end
  object P22909: TPanel
  end
  object P22910: TPanel
  end
  object P22911: TPanel
  end
  object P22912: TPanel
  end
  object P22913: TPanel
  end
  object P22914: TPanel
  end
  object P22915: TPanel
  end
  object P22916: TPanel
  end
  object P22917: TPanel
  end
  object P22918: TPanel
  end
  object P22919: TPanel
  end
  object P22920: TPanel
  end
  object P22921: TPanel
  end
  object P22922: TPanel
  end
  object P22923: TPanel
  end
  object P22924: TPanel
  end
  object P22925: TPanel
  end
  object P22926: TPanel
  end
  object P22927: TPanel
  end
  object P22928: TPanel
  end
  object P22929: TPanel
  end
  object P22930: TPanel
  end
  object P22931: TPanel
  end
  object P22932: TPanel
  end
  object P22933: TPanel
  end
  object P22934: TPanel
  end
  object P22935: TPanel
  end
  object P22936: TPanel
  end
  object P22937: TPanel
  end
  object P22938: TPanel
  end
  object P22939: TPanel
  end
  object P22940: TPanel
  end
  object P22941: TPanel
  end
  object P22942: TPanel
  end
  object P22943: TPanel
  end
  object P22944: TPanel
  end
  object P22945: TPanel
  end
  object P22946: TPanel
  end
  object P22947: TPanel
  end
  object P22948: TPanel
  end
  object P22949: TPanel
  end
  object P22950: TPanel
  end
  object P22951: TPanel
  end
  object P22952: TPanel
  end
  object P22953: TPanel
  end
  object P22954: TPanel
  end
  object P22955: TPanel
  end
  object P22956: TPanel
  end
  object P22957: TPanel
  end
  object P22958: TPanel
  end
  object P22959: TPanel
  end
  object P22960: TPanel
  end
  object P22961: TPanel
  end
  object P22962: TPanel
  end
  object P22963: TPanel
  end
  object P22964: TPanel
  end
  object P22965: TPanel
  end
  object P22966: TPanel
  end
  object P22967: TPanel
  end
  object P22968: TPanel
  end
  object P22969: TPanel
  end
  object P22970: TPanel
  end
  object P22971: TPanel
  end
  object P22972: TPanel
  end
  object P22973: TPanel
  end
  object P22974: TPanel
  end
  object P22975: TPanel
  end
  object P22976: TPanel
  end
  object P22977: TPanel
  end
  object P22978: TPanel
  end
  object P22979: TPanel
  end
  object P22980: TPanel
  end
  object P22981: TPanel
  end
  object P22982: TPanel
  end
  object P22983: TPanel
  end
  object P22984: TPanel
  end
  object P22985: TPanel
  end
  object P22986: TPanel
  end
  object P22987: TPanel
  end
  object P22988: TPanel
  end
  object P22989: TPanel
  end
  object P22990: TPanel
  end
  object P22991: TPanel
  end
  object P22992: TPanel
  end
  object P22993: TPanel
  end
  object P22994: TPanel
  end
  object P22995: TPanel
  end
  object P22996: TPanel
  end
  object P22997: TPanel
  end
  object P22998: TPanel
  end
  object P22999: TPanel
  end
  object P23000: TPanel
  end
  object P23001: TPanel
  end
  object P23002: TPanel
  end
  object P23003: TPanel
  end
  object P23004: TPanel
  end
  object P23005: TPanel
  end
  object P23006: TPanel
  end
  object P23007: TPanel
  end
  object P23008: TPanel
  end
  object P23009: TPanel
  end
  object P23010: TPanel
  end
  object P23011: TPanel
  end
  object P23012: TPanel
  end
  object P23013: TPanel
  end
  object P23014: TPanel
  end
  object P23015: TPanel
  end
  object P23016: TPanel
  end
  object P23017: TPanel
  end
  object P23018: TPanel
  end
  object P23019: TPanel
  end
  object P23020: TPanel
  end
  object P23021: TPanel
  end
  object P23022: TPanel
  end
  object P23023: TPanel
  end
  object P23024: TPanel
  end
  object P23025: TPanel
  end
  object P23026: TPanel
  end
  object P23027: TPanel
  end
  object P23028: TPanel
  end
  object P23029: TPanel
  end
  object P23030: TPanel
  end
  object P23031: TPanel
  end
  object P23032: TPanel
  end
  object P23033: TPanel
  end
  object P23034: TPanel
  end
  object P23035: TPanel
  end
  object P23036: TPanel
  end
  object P23037: TPanel
  end
  object P23038: TPanel
  end
  object P23039: TPanel
  end
  object P23040: TPanel
  end
  object P23041: TPanel
  end
  object P23042: TPanel
  end
  object P23043: TPanel
  end
  object P23044: TPanel
  end
  object P23045: TPanel
  end
  object P23046: TPanel
  end
  object P23047: TPanel
  end
  object P23048: TPanel
  end
  object P23049: TPanel
  end
  object P23050: TPanel
  end
  object P23051: TPanel
  end
  object P23052: TPanel
  end
  object P23053: TPanel
  end
  object P23054: TPanel
  end
  object P23055: TPanel
  end
  object P23056: TPanel
  end
  object P23057: TPanel
  end
  object P23058: TPanel
  end
  object P23059: TPanel
  end
  object P23060: TPanel
  end
  object P23061: TPanel
  end
  object P23062: TPanel
  end
  object P23063: TPanel
  end
  object P23064: TPanel
  end
  object P23065: TPanel
  end
  object P23066: TPanel
  end
  object P23067: TPanel
  end
  object P23068: TPanel
  end
  object P23069: TPanel
  end
  object P23070: TPanel
  end
  object P23071: TPanel
  end
  object P23072: TPanel
  end
  object P23073: TPanel
  end
  object P23074: TPanel
  end
  object P23075: TPanel
  end
  object P23076: TPanel
  end
  object P23077: TPanel
  end
  object P23078: TPanel
  end
  object P23079: TPanel
  end
  object P23080: TPanel
  end
  object P23081: TPanel
  end
  object P23082: TPanel
  end
  object P23083: TPanel
  end
  object P23084: TPanel
  end
  object P23085: TPanel
  end
  object P23086: TPanel
  end
  object P23087: TPanel
  end
  object P23088: TPanel
  end
  object P23089: TPanel
  end
  object P23090: TPanel
  end
  object P23091: TPanel
  end
  object P23092: TPanel
  end
  object P23093: TPanel
  end
  object P23094: TPanel
  end
  object P23095: TPanel
  end
  object P23096: TPanel
  end
  object P23097: TPanel
  end
  object P23098: TPanel
  end
  object P23099: TPanel
  end
  object P23100: TPanel
  end
  object P23101: TPanel
  end
  object P23102: TPanel
  end
  object P23103: TPanel
  end
  object P23104: TPanel
  end
  object P23105: TPanel
  end
  object P23106: TPanel
  end
  object P23107: TPanel
  end
  object P23108: TPanel
  end
  object P23109: TPanel
  end
  object P23110: TPanel
  end
  object P23111: TPanel
  end
  object P23112: TPanel
  end
  object P23113: TPanel
  end
  object P23114: TPanel
  end
  object P23115: TPanel
  end
  object P23116: TPanel
  end
  object P23117: TPanel
  end
  object P23118: TPanel
  end
  object P23119: TPanel
  end
  object P23120: TPanel
  end
  object P23121: TPanel
  end
  object P23122: TPanel
  end
  object P23123: TPanel
  end
  object P23124: TPanel
  end
  object P23125: TPanel
  end
  object P23126: TPanel
  end
  object P23127: TPanel
  end
  object P23128: TPanel
  end
  object P23129: TPanel
  end
  object P23130: TPanel
  end
  object P23131: TPanel
  end
  object P23132: TPanel
  end
  object P23133: TPanel
  end
  object P23134: TPanel
  end
  object P23135: TPanel
  end
  object P23136: TPanel
  end
  object P23137: TPanel
  end
  object P23138: TPanel
  end
  object P23139: TPanel
  end
  object P23140: TPanel
  end
  object P23141: TPanel
  end
  object P23142: TPanel
  end
  object P23143: TPanel
  end
  object P23144: TPanel
  end
  object P23145: TPanel
  end
  object P23146: TPanel
  end
  object P23147: TPanel
  end
  object P23148: TPanel
  end
  object P23149: TPanel
  end
  object P23150: TPanel
  end
  object P23151: TPanel
  end
  object P23152: TPanel
  end
  object P23153: TPanel
  end
  object P23154: TPanel
  end
  object P23155: TPanel
  end
  object P23156: TPanel
  end
  object P23157: TPanel
  end
  object P23158: TPanel
  end
  object P23159: TPanel
  end
  object P23160: TPanel
  end
  object P23161: TPanel
  end
  object P23162: TPanel
  end
  object P23163: TPanel
  end
  object P23164: TPanel
  end
  object P23165: TPanel
  end
  object P23166: TPanel
  end
  object P23167: TPanel
  end
  object P23168: TPanel
  end
  object P23169: TPanel
  end
  object P23170: TPanel
  end
  object P23171: TPanel
  end
  object P23172: TPanel
  end
  object P23173: TPanel
  end
  object P23174: TPanel
  end
  object P23175: TPanel
  end
  object P23176: TPanel
  end
  object P23177: TPanel
  end
  object P23178: TPanel
  end
  object P23179: TPanel
  end
  object P23180: TPanel
  end
  object P23181: TPanel
  end
  object P23182: TPanel
  end
  object P23183: TPanel
  end
  object P23184: TPanel
  end
  object P23185: TPanel
  end
  object P23186: TPanel
  end
  object P23187: TPanel
  end
  object P23188: TPanel
  end
  object P23189: TPanel
  end
  object P23190: TPanel
  end
  object P23191: TPanel
  end
  object P23192: TPanel
  end
  object P23193: TPanel
  end
  object P23194: TPanel
  end
  object P23195: TPanel
  end
  object P23196: TPanel
  end
  object P23197: TPanel
  end
  object P23198: TPanel
  end
  object P23199: TPanel
  end
  object P23200: TPanel
  end
  object P23201: TPanel
  end
  object P23202: TPanel
  end
  object P23203: TPanel
  end
  object P23204: TPanel
  end
  object P23205: TPanel
  end
  object P23206: TPanel
  end
  object P23207: TPanel
  end
  object P23208: TPanel
  end
  object P23209: TPanel
  end
  object P23210: TPanel
  end
  object P23211: TPanel
  end
  object P23212: TPanel
  end
  object P23213: TPanel
  end
  object P23214: TPanel
  end
  object P23215: TPanel
  end
  object P23216: TPanel
  end
  object P23217: TPanel
  end
  object P23218: TPanel
  end
  object P23219: TPanel
  end
  object P23220: TPanel
  end
  object P23221: TPanel
  end
  object P23222: TPanel
  end
  object P23223: TPanel
  end
  object P23224: TPanel
  end
  object P23225: TPanel
  end
  object P23226: TPanel
  end
  object P23227: TPanel
  end
  object P23228: TPanel
  end
  object P23229: TPanel
  end
  object P23230: TPanel
  end
  object P23231: TPanel
  end
  object P23232: TPanel
  end
  object P23233: TPanel
  end
  object P23234: TPanel
  end
  object P23235: TPanel
  end
  object P23236: TPanel
  end
  object P23237: TPanel
  end
  object P23238: TPanel
  end
  object P23239: TPanel
  end
  object P23240: TPanel
  end
  object P23241: TPanel
  end
  object P23242: TPanel
  end
  object P23243: TPanel
  end
  object P23244: TPanel
  end
  object P23245: TPanel
  end
  object P23246: TPanel
  end
  object P23247: TPanel
  end
  object P23248: TPanel
  end
  object P23249: TPanel
  end
  object P23250: TPanel
  end
  object P23251: TPanel
  end
  object P23252: TPanel
  end
  object P23253: TPanel
  end
  object P23254: TPanel
  end
  object P23255: TPanel
  end
  object P23256: TPanel
  end
  object P23257: TPanel
  end
  object P23258: TPanel
  end
  object P23259: TPanel
  end
  object P23260: TPanel
  end
  object P23261: TPanel
  end
  object P23262: TPanel
  end
  object P23263: TPanel
  end
  object P23264: TPanel
  end
  object P23265: TPanel
  end
  object P23266: TPanel
  end
  object P23267: TPanel
  end
  object P23268: TPanel
  end
  object P23269: TPanel
  end
  object P23270: TPanel
  end
  object P23271: TPanel
  end
  object P23272: TPanel
  end
  object P23273: TPanel
  end
  object P23274: TPanel
  end
  object P23275: TPanel
  end
  object P23276: TPanel
  end
  object P23277: TPanel
  end
  object P23278: TPanel
  end
  object P23279: TPanel
  end
  object P23280: TPanel
  end
  object P23281: TPanel
  end
  object P23282: TPanel
  end
  object P23283: TPanel
  end
  object P23284: TPanel
  end
  object P23285: TPanel
  end
  object P23286: TPanel
  end
  object P23287: TPanel
  end
  object P23288: TPanel
  end
  object P23289: TPanel
  end
  object P23290: TPanel
  end
  object P23291: TPanel
  end
  object P23292: TPanel
  end
  object P23293: TPanel
  end
  object P23294: TPanel
  end
  object P23295: TPanel
  end
  object P23296: TPanel
  end
  object P23297: TPanel
  end
  object P23298: TPanel
  end
  object P23299: TPanel
  end
  object P23300: TPanel
  end
  object P23301: TPanel
  end
  object P23302: TPanel
  end
  object P23303: TPanel
  end
  object P23304: TPanel
  end
  object P23305: TPanel
  end
  object P23306: TPanel
  end
  object P23307: TPanel
  end
  object P23308: TPanel
  end
  object P23309: TPanel
  end
  object P23310: TPanel
  end
  object P23311: TPanel
  end
  object P23312: TPanel
  end
  object P23313: TPanel
  end
  object P23314: TPanel
  end
  object P23315: TPanel
  end
  object P23316: TPanel
  end
  object P23317: TPanel
  end
  object P23318: TPanel
  end
  object P23319: TPanel
  end
  object P23320: TPanel
  end
  object P23321: TPanel
  end
  object P23322: TPanel
  end
  object P23323: TPanel
  end
  object P23324: TPanel
  end
  object P23325: TPanel
  end
  object P23326: TPanel
  end
  object P23327: TPanel
  end
  object P23328: TPanel
  end
  object P23329: TPanel
  end
  object P23330: TPanel
  end
  object P23331: TPanel
  end
  object P23332: TPanel
  end
  object P23333: TPanel
  end
  object P23334: TPanel
  end
  object P23335: TPanel
  end
  object P23336: TPanel
  end
  object P23337: TPanel
  end
  object P23338: TPanel
  end
  object P23339: TPanel
  end
  object P23340: TPanel
  end
  object P23341: TPanel
  end
  object P23342: TPanel
  end
  object P23343: TPanel
  end
  object P23344: TPanel
  end
  object P23345: TPanel
  end
  object P23346: TPanel
  end
  object P23347: TPanel
  end
  object P23348: TPanel
  end
  object P23349: TPanel
  end
  object P23350: TPanel
  end
  object P23351: TPanel
  end
  object P23352: TPanel
  end
  object P23353: TPanel
  end
  object P23354: TPanel
  end
  object P23355: TPanel
  end
  object P23356: TPanel
  end
  object P23357: TPanel
  end
  object P23358: TPanel
  end
  object P23359: TPanel
  end
  object P23360: TPanel
  end
  object P23361: TPanel
  end
  object P23362: TPanel
  end
  object P23363: TPanel
  end
  object P23364: TPanel
  end
  object P23365: TPanel
  end
  object P23366: TPanel
  end
  object P23367: TPanel
  end
  object P23368: TPanel
  end
  object P23369: TPanel
  end
  object P23370: TPanel
  end
  object P23371: TPanel
  end
  object P23372: TPanel
  end
  object P23373: TPanel
  end
  object P23374: TPanel
  end
  object P23375: TPanel
  end
  object P23376: TPanel
  end
  object P23377: TPanel
  end
  object P23378: TPanel
  end
  object P23379: TPanel
  end
  object P23380: TPanel
  end
  object P23381: TPanel
  end
  object P23382: TPanel
  end
  object P23383: TPanel
  end
  object P23384: TPanel
  end
  object P23385: TPanel
  end
  object P23386: TPanel
  end
  object P23387: TPanel
  end
  object P23388: TPanel
  end
  object P23389: TPanel
  end
  object P23390: TPanel
  end
  object P23391: TPanel
  end
  object P23392: TPanel
  end
  object P23393: TPanel
  end
  object P23394: TPanel
  end
  object P23395: TPanel
  end
  object P23396: TPanel
  end
  object P23397: TPanel
  end
  object P23398: TPanel
  end
  object P23399: TPanel
  end
  object P23400: TPanel
  end
  object P23401: TPanel
  end
  object P23402: TPanel
  end
  object P23403: TPanel
  end
  object P23404: TPanel
  end
  object P23405: TPanel
  end
  object P23406: TPanel
  end
  object P23407: TPanel
  end
  object P23408: TPanel
  end
  object P23409: TPanel
  end
  object P23410: TPanel
  end
  object P23411: TPanel
  end
  object P23412: TPanel
  end
  object P23413: TPanel
  end
  object P23414: TPanel
  end
  object P23415: TPanel
  end
  object P23416: TPanel
  end
  object P23417: TPanel
  end
  object P23418: TPanel
  end
  object P23419: TPanel
  end
  object P23420: TPanel
  end
  object P23421: TPanel
  end
  object P23422: TPanel
  end
  object P23423: TPanel
  end
  object P23424: TPanel
  end
  object P23425: TPanel
  end
  object P23426: TPanel
  end
  object P23427: TPanel
  end
  object P23428: TPanel
  end
  object P23429: TPanel
  end
  object P23430: TPanel
  end
  object P23431: TPanel
  end
  object P23432: TPanel
  end
  object P23433: TPanel
  end
  object P23434: TPanel
  end
  object P23435: TPanel
  end
  object P23436: TPanel
  end
  object P23437: TPanel
  end
  object P23438: TPanel
  end
  object P23439: TPanel
  end
  object P23440: TPanel
  end
  object P23441: TPanel
  end
  object P23442: TPanel
  end
  object P23443: TPanel
  end
  object P23444: TPanel
  end
  object P23445: TPanel
  end
  object P23446: TPanel
  end
  object P23447: TPanel
  end
  object P23448: TPanel
  end
  object P23449: TPanel
  end
  object P23450: TPanel
  end
  object P23451: TPanel
  end
  object P23452: TPanel
  end
  object P23453: TPanel
  end
  object P23454: TPanel
  end
  object P23455: TPanel
  end
  object P23456: TPanel
  end
  object P23457: TPanel
  end
  object P23458: TPanel
  end
  object P23459: TPanel
  end
  object P23460: TPanel
  end
  object P23461: TPanel
  end
  object P23462: TPanel
  end
  object P23463: TPanel
  end
  object P23464: TPanel
  end
  object P23465: TPanel
  end
  object P23466: TPanel
  end
  object P23467: TPanel
  end
  object P23468: TPanel
  end
  object P23469: TPanel
  end
  object P23470: TPanel
  end
  object P23471: TPanel
  end
  object P23472: TPanel
  end
  object P23473: TPanel
  end
  object P23474: TPanel
  end
  object P23475: TPanel
  end
  object P23476: TPanel
  end
  object P23477: TPanel
  end
  object P23478: TPanel
  end
  object P23479: TPanel
  end
  object P23480: TPanel
  end
  object P23481: TPanel
  end
  object P23482: TPanel
  end
  object P23483: TPanel
  end
  object P23484: TPanel
  end
  object P23485: TPanel
  end
  object P23486: TPanel
  end
  object P23487: TPanel
  end
  object P23488: TPanel
  end
  object P23489: TPanel
  end
  object P23490: TPanel
  end
  object P23491: TPanel
  end
  object P23492: TPanel
  end
  object P23493: TPanel
  end
  object P23494: TPanel
  end
  object P23495: TPanel
  end
  object P23496: TPanel
  end
  object P23497: TPanel
  end
  object P23498: TPanel
  end
  object P23499: TPanel
  end
  object P23500: TPanel
  end
  object P23501: TPanel
  end
  object P23502: TPanel
  end
  object P23503: TPanel
  end
  object P23504: TPanel
  end
  object P23505: TPanel
  end
  object P23506: TPanel
  end
  object P23507: TPanel
  end
  object P23508: TPanel
  end
  object P23509: TPanel
  end
  object P23510: TPanel
  end
  object P23511: TPanel
  end
  object P23512: TPanel
  end
  object P23513: TPanel
  end
  object P23514: TPanel
  end
  object P23515: TPanel
  end
  object P23516: TPanel
  end
  object P23517: TPanel
  end
  object P23518: TPanel
  end
  object P23519: TPanel
  end
  object P23520: TPanel
  end
  object P23521: TPanel
  end
  object P23522: TPanel
  end
  object P23523: TPanel
  end
  object P23524: TPanel
  end
  object P23525: TPanel
  end
  object P23526: TPanel
  end
  object P23527: TPanel
  end
  object P23528: TPanel
  end
  object P23529: TPanel
  end
  object P23530: TPanel
  end
  object P23531: TPanel
  end
  object P23532: TPanel
  end
  object P23533: TPanel
  end
  object P23534: TPanel
  end
  object P23535: TPanel
  end
  object P23536: TPanel
  end
  object P23537: TPanel
  end
  object P23538: TPanel
  end
  object P23539: TPanel
  end
  object P23540: TPanel
  end
  object P23541: TPanel
  end
  object P23542: TPanel
  end
  object P23543: TPanel
  end
  object P23544: TPanel
  end
  object P23545: TPanel
  end
  object P23546: TPanel
  end
  object P23547: TPanel
  end
  object P23548: TPanel
  end
  object P23549: TPanel
  end
  object P23550: TPanel
  end
  object P23551: TPanel
  end
  object P23552: TPanel
  end
  object P23553: TPanel
  end
  object P23554: TPanel
  end
  object P23555: TPanel
  end
  object P23556: TPanel
  end
  object P23557: TPanel
  end
  object P23558: TPanel
  end
  object P23559: TPanel
  end
  object P23560: TPanel
  end
  object P23561: TPanel
  end
  object P23562: TPanel
  end
  object P23563: TPanel
  end
  object P23564: TPanel
  end
  object P23565: TPanel
  end
  object P23566: TPanel
  end
  object P23567: TPanel
  end
  object P23568: TPanel
  end
  object P23569: TPanel
  end
  object P23570: TPanel
  end
  object P23571: TPanel
  end
  object P23572: TPanel
  end
  object P23573: TPanel
  end
  object P23574: TPanel
  end
  object P23575: TPanel
  end
  object P23576: TPanel
  end
  object P23577: TPanel
  end
  object P23578: TPanel
  end
  object P23579: TPanel
  end
  object P23580: TPanel
  end
  object P23581: TPanel
  end
  object P23582: TPanel
  end
  object P23583: TPanel
  end
  object P23584: TPanel
  end
  object P23585: TPanel
  end
  object P23586: TPanel
  end
  object P23587: TPanel
  end
  object P23588: TPanel
  end
  object P23589: TPanel
  end
  object P23590: TPanel
  end
  object P23591: TPanel
  end
  object P23592: TPanel
  end
  object P23593: TPanel
  end
  object P23594: TPanel
  end
  object P23595: TPanel
  end
  object P23596: TPanel
  end
  object P23597: TPanel
  end
  object P23598: TPanel
  end
  object P23599: TPanel
  end
  object P23600: TPanel
  end
  object P23601: TPanel
  end
  object P23602: TPanel
  end
  object P23603: TPanel
  end
  object P23604: TPanel
  end
  object P23605: TPanel
  end
  object P23606: TPanel
  end
  object P23607: TPanel
  end
  object P23608: TPanel
  end
  object P23609: TPanel
  end
  object P23610: TPanel
  end
  object P23611: TPanel
  end
  object P23612: TPanel
  end
  object P23613: TPanel
  end
  object P23614: TPanel
  end
  object P23615: TPanel
  end
  object P23616: TPanel
  end
  object P23617: TPanel
  end
  object P23618: TPanel
  end
  object P23619: TPanel
  end
  object P23620: TPanel
  end
  object P23621: TPanel
  end
  object P23622: TPanel
  end
  object P23623: TPanel
  end
  object P23624: TPanel
  end
  object P23625: TPanel
  end
  object P23626: TPanel
  end
  object P23627: TPanel
  end
  object P23628: TPanel
  end
  object P23629: TPanel
  end
  object P23630: TPanel
  end
  object P23631: TPanel
  end
  object P23632: TPanel
  end
  object P23633: TPanel
  end
  object P23634: TPanel
  end
  object P23635: TPanel
  end
  object P23636: TPanel
  end
  object P23637: TPanel
  end
  object P23638: TPanel
  end
  object P23639: TPanel
  end
  object P23640: TPanel
  end
  object P23641: TPanel
  end
  object P23642: TPanel
  end
  object P23643: TPanel
  end
  object P23644: TPanel
  end
  object P23645: TPanel
  end
  object P23646: TPanel
  end
  object P23647: TPanel
  end
  object P23648: TPanel
  end
  object P23649: TPanel
  end
  object P23650: TPanel
  end
  object P23651: TPanel
  end
  object P23652: TPanel
  end
  object P23653: TPanel
  end
  object P23654: TPanel
  end
  object P23655: TPanel
  end
  object P23656: TPanel
  end
  object P23657: TPanel
  end
  object P23658: TPanel
  end
  object P23659: TPanel
  end
  object P23660: TPanel
  end
  object P23661: TPanel
  end
  object P23662: TPanel
  end
  object P23663: TPanel
  end
  object P23664: TPanel
  end
  object P23665: TPanel
  end
  object P23666: TPanel
  end
  object P23667: TPanel
  end
  object P23668: TPanel
  end
  object P23669: TPanel
  end
  object P23670: TPanel
  end
  object P23671: TPanel
  end
  object P23672: TPanel
  end
  object P23673: TPanel
  end
  object P23674: TPanel
  end
  object P23675: TPanel
  end
  object P23676: TPanel
  end
  object P23677: TPanel
  end
  object P23678: TPanel
  end
  object P23679: TPanel
  end
  object P23680: TPanel
  end
  object P23681: TPanel
  end
  object P23682: TPanel
  end
  object P23683: TPanel
  end
  object P23684: TPanel
  end
  object P23685: TPanel
  end
  object P23686: TPanel
  end
  object P23687: TPanel
  end
  object P23688: TPanel
  end
  object P23689: TPanel
  end
  object P23690: TPanel
  end
  object P23691: TPanel
  end
  object P23692: TPanel
  end
  object P23693: TPanel
  end
  object P23694: TPanel
  end
  object P23695: TPanel
  end
  object P23696: TPanel
  end
  object P23697: TPanel
  end
  object P23698: TPanel
  end
  object P23699: TPanel
  end
  object P23700: TPanel
  end
  object P23701: TPanel
  end
  object P23702: TPanel
  end
  object P23703: TPanel
  end
  object P23704: TPanel
  end
  object P23705: TPanel
  end
  object P23706: TPanel
  end
  object P23707: TPanel
  end
  object P23708: TPanel
  end
  object P23709: TPanel
  end
  object P23710: TPanel
  end
  object P23711: TPanel
  end
  object P23712: TPanel
  end
  object P23713: TPanel
  end
  object P23714: TPanel
  end
  object P23715: TPanel
  end
  object P23716: TPanel
  end
  object P23717: TPanel
  end
  object P23718: TPanel
  end
  object P23719: TPanel
  end
  object P23720: TPanel
  end
  object P23721: TPanel
  end
  object P23722: TPanel
  end
  object P23723: TPanel
  end
  object P23724: TPanel
  end
  object P23725: TPanel
  end
  object P23726: TPanel
  end
  object P23727: TPanel
  end
  object P23728: TPanel
  end
  object P23729: TPanel
  end
  object P23730: TPanel
  end
  object P23731: TPanel
  end
  object P23732: TPanel
  end
  object P23733: TPanel
  end
  object P23734: TPanel
  end
  object P23735: TPanel
  end
  object P23736: TPanel
  end
  object P23737: TPanel
  end
  object P23738: TPanel
  end
  object P23739: TPanel
  end
  object P23740: TPanel
  end
  object P23741: TPanel
  end
  object P23742: TPanel
  end
  object P23743: TPanel
  end
  object P23744: TPanel
  end
  object P23745: TPanel
  end
  object P23746: TPanel
  end
  object P23747: TPanel
  end
  object P23748: TPanel
  end
  object P23749: TPanel
  end
  object P23750: TPanel
  end
  object P23751: TPanel
  end
  object P23752: TPanel
  end
  object P23753: TPanel
  end
  object P23754: TPanel
  end
  object P23755: TPanel
  end
  object P23756: TPanel
  end
  object P23757: TPanel
  end
  object P23758: TPanel
  end
  object P23759: TPanel
  end
  object P23760: TPanel
  end
  object P23761: TPanel
  end
  object P23762: TPanel
  end
  object P23763: TPanel
  end
  object P23764: TPanel
  end
  object P23765: TPanel
  end
  object P23766: TPanel
  end
  object P23767: TPanel
  end
  object P23768: TPanel
  end
  object P23769: TPanel
  end
  object P23770: TPanel
  end
  object P23771: TPanel
  end
  object P23772: TPanel
  end
  object P23773: TPanel
  end
  object P23774: TPanel
  end
  object P23775: TPanel
  end
  object P23776: TPanel
  end
  object P23777: TPanel
  end
  object P23778: TPanel
  end
  object P23779: TPanel
  end
  object P23780: TPanel
  end
  object P23781: TPanel
  end
  object P23782: TPanel
  end
  object P23783: TPanel
  end
  object P23784: TPanel
  end
  object P23785: TPanel
  end
  object P23786: TPanel
  end
  object P23787: TPanel
  end
  object P23788: TPanel
  end
  object P23789: TPanel
  end
  object P23790: TPanel
  end
  object P23791: TPanel
  end
  object P23792: TPanel
  end
  object P23793: TPanel
  end
  object P23794: TPanel
  end
  object P23795: TPanel
  end
  object P23796: TPanel
  end
  object P23797: TPanel
  end
  object P23798: TPanel
  end
  object P23799: TPanel
  end
  object P23800: TPanel
  end
  object P23801: TPanel
  end
  object P23802: TPanel
  end
  object P23803: TPanel
  end
  object P23804: TPanel
  end
  object P23805: TPanel
  end
  object P23806: TPanel
  end
  object P23807: TPanel
  end
  object P23808: TPanel
  end
  object P23809: TPanel
  end
  object P23810: TPanel
  end
  object P23811: TPanel
  end
  object P23812: TPanel
  end
  object P23813: TPanel
  end
  object P23814: TPanel
  end
  object P23815: TPanel
  end
  object P23816: TPanel
  end
  object P23817: TPanel
  end
  object P23818: TPanel
  end
  object P23819: TPanel
  end
  object P23820: TPanel
  end
  object P23821: TPanel
  end
  object P23822: TPanel
  end
  object P23823: TPanel
  end
  object P23824: TPanel
  end
  object P23825: TPanel
  end
  object P23826: TPanel
  end
  object P23827: TPanel
  end
  object P23828: TPanel
  end
  object P23829: TPanel
  end
  object P23830: TPanel
  end
  object P23831: TPanel
  end
  object P23832: TPanel
  end
  object P23833: TPanel
  end
  object P23834: TPanel
  end
  object P23835: TPanel
  end
  object P23836: TPanel
  end
  object P23837: TPanel
  end
  object P23838: TPanel
  end
  object P23839: TPanel
  end
  object P23840: TPanel
  end
  object P23841: TPanel
  end
  object P23842: TPanel
  end
  object P23843: TPanel
  end
  object P23844: TPanel
  end
  object P23845: TPanel
  end
  object P23846: TPanel
  end
  object P23847: TPanel
  end
  object P23848: TPanel
  end
  object P23849: TPanel
  end
  object P23850: TPanel
  end
  object P23851: TPanel
  end
  object P23852: TPanel
  end
  object P23853: TPanel
  end
  object P23854: TPanel
  end
  object P23855: TPanel
  end
  object P23856: TPanel
  end
  object P23857: TPanel
  end
  object P23858: TPanel
  end
  object P23859: TPanel
  end
  object P23860: TPanel
  end
  object P23861: TPanel
  end
  object P23862: TPanel
  end
  object P23863: TPanel
  end
  object P23864: TPanel
  end
  object P23865: TPanel
  end
  object P23866: TPanel
  end
  object P23867: TPanel
  end
  object P23868: TPanel
  end
  object P23869: TPanel
  end
  object P23870: TPanel
  end
  object P23871: TPanel
  end
  object P23872: TPanel
  end
  object P23873: TPanel
  end
  object P23874: TPanel
  end
  object P23875: TPanel
  end
  object P23876: TPanel
  end
  object P23877: TPanel
  end
  object P23878: TPanel
  end
  object P23879: TPanel
  end
  object P23880: TPanel
  end
  object P23881: TPanel
  end
  object P23882: TPanel
  end
  object P23883: TPanel
  end
  object P23884: TPanel
  end
  object P23885: TPanel
  end
  object P23886: TPanel
  end
  object P23887: TPanel
  end
  object P23888: TPanel
  end
  object P23889: TPanel
  end
  object P23890: TPanel
  end
  object P23891: TPanel
  end
  object P23892: TPanel
  end
  object P23893: TPanel
  end
  object P23894: TPanel
  end
  object P23895: TPanel
  end
  object P23896: TPanel
  end
  object P23897: TPanel
  end
  object P23898: TPanel
  end
  object P23899: TPanel
  end
  object P23900: TPanel
  end
  object P23901: TPanel
  end
  object P23902: TPanel
  end
  object P23903: TPanel
  end
  object P23904: TPanel
  end
  object P23905: TPanel
  end
  object P23906: TPanel
  end
  object P23907: TPanel
  end
  object P23908: TPanel
  end
  object P23909: TPanel
  end
  object P23910: TPanel
  end
  object P23911: TPanel
  end
  object P23912: TPanel
  end
  object P23913: TPanel
  end
  object P23914: TPanel
  end
  object P23915: TPanel
  end
  object P23916: TPanel
  end
  object P23917: TPanel
  end
  object P23918: TPanel
  end
  object P23919: TPanel
  end
  object P23920: TPanel
  end
  object P23921: TPanel
  end
  object P23922: TPanel
  end
  object P23923: TPanel
  end
  object P23924: TPanel
  end
  object P23925: TPanel
  end
  object P23926: TPanel
  end
  object P23927: TPanel
  end
  object P23928: TPanel
  end
  object P23929: TPanel
  end
  object P23930: TPanel
  end
  object P23931: TPanel
  end
  object P23932: TPanel
  end
  object P23933: TPanel
  end
  object P23934: TPanel
  end
  object P23935: TPanel
  end
  object P23936: TPanel
  end
  object P23937: TPanel
  end
  object P23938: TPanel
  end
  object P23939: TPanel
  end
  object P23940: TPanel
  end
  object P23941: TPanel
  end
  object P23942: TPanel
  end
  object P23943: TPanel
  end
  object P23944: TPanel
  end
  object P23945: TPanel
  end
  object P23946: TPanel
  end
  object P23947: TPanel
  end
  object P23948: TPanel
  end
  object P23949: TPanel
  end
  object P23950: TPanel
  end
  object P23951: TPanel
  end
  object P23952: TPanel
  end
  object P23953: TPanel
  end
  object P23954: TPanel
  end
  object P23955: TPanel
  end
  object P23956: TPanel
  end
  object P23957: TPanel
  end
  object P23958: TPanel
  end
  object P23959: TPanel
  end
  object P23960: TPanel
  end
  object P23961: TPanel
  end
  object P23962: TPanel
  end
  object P23963: TPanel
  end
  object P23964: TPanel
  end
  object P23965: TPanel
  end
  object P23966: TPanel
  end
  object P23967: TPanel
  end
  object P23968: TPanel
  end
  object P23969: TPanel
  end
  object P23970: TPanel
  end
  object P23971: TPanel
  end
  object P23972: TPanel
  end
  object P23973: TPanel
  end
  object P23974: TPanel
  end
  object P23975: TPanel
  end
  object P23976: TPanel
  end
  object P23977: TPanel
  end
  object P23978: TPanel
  end
  object P23979: TPanel
  end
  object P23980: TPanel
  end
  object P23981: TPanel
  end
  object P23982: TPanel
  end
  object P23983: TPanel
  end
  object P23984: TPanel
  end
  object P23985: TPanel
  end
  object P23986: TPanel
  end
  object P23987: TPanel
  end
  object P23988: TPanel
  end
  object P23989: TPanel
  end
  object P23990: TPanel
  end
  object P23991: TPanel
  end
  object P23992: TPanel
  end
  object P23993: TPanel
  end
  object P23994: TPanel
  end
  object P23995: TPanel
  end
  object P23996: TPanel
  end
  object P23997: TPanel
  end
  object P23998: TPanel
  end
  object P23999: TPanel
  end
  object P24000: TPanel
  end
  object P24001: TPanel
  end
  object P24002: TPanel
  end
  object P24003: TPanel
  end
  object P24004: TPanel
  end
  object P24005: TPanel
  end
  object P24006: TPanel
  end
  object P24007: TPanel
  end
  object P24008: TPanel
  end
  object P24009: TPanel
  end
  object P24010: TPanel
  end
  object P24011: TPanel
  end
  object P24012: TPanel
  end
  object P24013: TPanel
  end
  object P24014: TPanel
  end
  object P24015: TPanel
  end
  object P24016: TPanel
  end
  object P24017: TPanel
  end
  object P24018: TPanel
  end
  object P24019: TPanel
  end
  object P24020: TPanel
  end
  object P24021: TPanel
  end
  object P24022: TPanel
  end
  object P24023: TPanel
  end
  object P24024: TPanel
  end
  object P24025: TPanel
  end
  object P24026: TPanel
  end
  object P24027: TPanel
  end
  object P24028: TPanel
  end
  object P24029: TPanel
  end
  object P24030: TPanel
  end
  object P24031: TPanel
  end
  object P24032: TPanel
  end
  object P24033: TPanel
  end
  object P24034: TPanel
  end
  object P24035: TPanel
  end
  object P24036: TPanel
  end
  object P24037: TPanel
  end
  object P24038: TPanel
  end
  object P24039: TPanel
  end
  object P24040: TPanel
  end
  object P24041: TPanel
  end
  object P24042: TPanel
  end
  object P24043: TPanel
  end
  object P24044: TPanel
  end
  object P24045: TPanel
  end
  object P24046: TPanel
  end
  object P24047: TPanel
  end
  object P24048: TPanel
  end
  object P24049: TPanel
  end
  object P24050: TPanel
  end
  object P24051: TPanel
  end
  object P24052: TPanel
  end
  object P24053: TPanel
  end
  object P24054: TPanel
  end
  object P24055: TPanel
  end
  object P24056: TPanel
  end
  object P24057: TPanel
  end
  object P24058: TPanel
  end
  object P24059: TPanel
  end
  object P24060: TPanel
  end
  object P24061: TPanel
  end
  object P24062: TPanel
  end
  object P24063: TPanel
  end
  object P24064: TPanel
  end
  object P24065: TPanel
  end
  object P24066: TPanel
  end
  object P24067: TPanel
  end
  object P24068: TPanel
  end
  object P24069: TPanel
  end
  object P24070: TPanel
  end
  object P24071: TPanel
  end
  object P24072: TPanel
  end
  object P24073: TPanel
  end
  object P24074: TPanel
  end
  object P24075: TPanel
  end
  object P24076: TPanel
  end
  object P24077: TPanel
  end
  object P24078: TPanel
  end
  object P24079: TPanel
  end
  object P24080: TPanel
  end
  object P24081: TPanel
  end
  object P24082: TPanel
  end
  object P24083: TPanel
  end
  object P24084: TPanel
  end
  object P24085: TPanel
  end
  object P24086: TPanel
  end
  object P24087: TPanel
  end
  object P24088: TPanel
  end
  object P24089: TPanel
  end
  object P24090: TPanel
  end
  object P24091: TPanel
  end
  object P24092: TPanel
  end
  object P24093: TPanel
  end
  object P24094: TPanel
  end
  object P24095: TPanel
  end
  object P24096: TPanel
  end
  object P24097: TPanel
  end
  object P24098: TPanel
  end
  object P24099: TPanel
  end
  object P24100: TPanel
  end
  object P24101: TPanel
  end
  object P24102: TPanel
  end
  object P24103: TPanel
  end
  object P24104: TPanel
  end
  object P24105: TPanel
  end
  object P24106: TPanel
  end
  object P24107: TPanel
  end
  object P24108: TPanel
  end
  object P24109: TPanel
  end
  object P24110: TPanel
  end
  object P24111: TPanel
  end
  object P24112: TPanel
  end
  object P24113: TPanel
  end
  object P24114: TPanel
  end
  object P24115: TPanel
  end
  object P24116: TPanel
  end
  object P24117: TPanel
  end
  object P24118: TPanel
  end
  object P24119: TPanel
  end
  object P24120: TPanel
  end
  object P24121: TPanel
  end
  object P24122: TPanel
  end
  object P24123: TPanel
  end
  object P24124: TPanel
  end
  object P24125: TPanel
  end
  object P24126: TPanel
  end
  object P24127: TPanel
  end
  object P24128: TPanel
  end
  object P24129: TPanel
  end
  object P24130: TPanel
  end
  object P24131: TPanel
  end
  object P24132: TPanel
  end
  object P24133: TPanel
  end
  object P24134: TPanel
  end
  object P24135: TPanel
  end
  object P24136: TPanel
  end
  object P24137: TPanel
  end
  object P24138: TPanel
  end
  object P24139: TPanel
  end
  object P24140: TPanel
  end
  object P24141: TPanel
  end
  object P24142: TPanel
  end
  object P24143: TPanel
  end
  object P24144: TPanel
  end
  object P24145: TPanel
  end
  object P24146: TPanel
  end
  object P24147: TPanel
  end
  object P24148: TPanel
  end
  object P24149: TPanel
  end
  object P24150: TPanel
  end
  object P24151: TPanel
  end
  object P24152: TPanel
  end
  object P24153: TPanel
  end
  object P24154: TPanel
  end
  object P24155: TPanel
  end
  object P24156: TPanel
  end
  object P24157: TPanel
  end
  object P24158: TPanel
  end
  object P24159: TPanel
  end
  object P24160: TPanel
  end
  object P24161: TPanel
  end
  object P24162: TPanel
  end
  object P24163: TPanel
  end
  object P24164: TPanel
  end
  object P24165: TPanel
  end
  object P24166: TPanel
  end
  object P24167: TPanel
  end
  object P24168: TPanel
  end
  object P24169: TPanel
  end
  object P24170: TPanel
  end
  object P24171: TPanel
  end
  object P24172: TPanel
  end
  object P24173: TPanel
  end
  object P24174: TPanel
  end
  object P24175: TPanel
  end
  object P24176: TPanel
  end
  object P24177: TPanel
  end
  object P24178: TPanel
  end
  object P24179: TPanel
  end
  object P24180: TPanel
  end
  object P24181: TPanel
  end
  object P24182: TPanel
  end
  object P24183: TPanel
  end
  object P24184: TPanel
  end
  object P24185: TPanel
  end
  object P24186: TPanel
  end
  object P24187: TPanel
  end
  object P24188: TPanel
  end
  object P24189: TPanel
  end
  object P24190: TPanel
  end
  object P24191: TPanel
  end
  object P24192: TPanel
  end
  object P24193: TPanel
  end
  object P24194: TPanel
  end
  object P24195: TPanel
  end
  object P24196: TPanel
  end
  object P24197: TPanel
  end
  object P24198: TPanel
  end
  object P24199: TPanel
  end
  object P24200: TPanel
  end
  object P24201: TPanel
  end
  object P24202: TPanel
  end
  object P24203: TPanel
  end
  object P24204: TPanel
  end
  object P24205: TPanel
  end
  object P24206: TPanel
  end
  object P24207: TPanel
  end
  object P24208: TPanel
  end
  object P24209: TPanel
  end
  object P24210: TPanel
  end
  object P24211: TPanel
  end
  object P24212: TPanel
  end
  object P24213: TPanel
  end
  object P24214: TPanel
  end
  object P24215: TPanel
  end
  object P24216: TPanel
  end
  object P24217: TPanel
  end
  object P24218: TPanel
  end
  object P24219: TPanel
  end
  object P24220: TPanel
  end
  object P24221: TPanel
  end
  object P24222: TPanel
  end
  object P24223: TPanel
  end
  object P24224: TPanel
  end
  object P24225: TPanel
  end
  object P24226: TPanel
  end
  object P24227: TPanel
  end
  object P24228: TPanel
  end
  object P24229: TPanel
  end
  object P24230: TPanel
  end
  object P24231: TPanel
  end
  object P24232: TPanel
  end
  object P24233: TPanel
  end
  object P24234: TPanel
  end
  object P24235: TPanel
  end
  object P24236: TPanel
  end
  object P24237: TPanel
  end
  object P24238: TPanel
  end
  object P24239: TPanel
  end
  object P24240: TPanel
  end
  object P24241: TPanel
  end
  object P24242: TPanel
  end
  object P24243: TPanel
  end
  object P24244: TPanel
  end
  object P24245: TPanel
  end
  object P24246: TPanel
  end
  object P24247: TPanel
  end
  object P24248: TPanel
  end
  object P24249: TPanel
  end
  object P24250: TPanel
  end
  object P24251: TPanel
  end
  object P24252: TPanel
  end
  object P24253: TPanel
  end
  object P24254: TPanel
  end
  object P24255: TPanel
  end
  object P24256: TPanel
  end
  object P24257: TPanel
  end
  object P24258: TPanel
  end
  object P24259: TPanel
  end
  object P24260: TPanel
  end
  object P24261: TPanel
  end
  object P24262: TPanel
  end
  object P24263: TPanel
  end
  object P24264: TPanel
  end
  object P24265: TPanel
  end
  object P24266: TPanel
  end
  object P24267: TPanel
  end
  object P24268: TPanel
  end
  object P24269: TPanel
  end
  object P24270: TPanel
  end
  object P24271: TPanel
  end
  object P24272: TPanel
  end
  object P24273: TPanel
  end
  object P24274: TPanel
  end
  object P24275: TPanel
  end
  object P24276: TPanel
  end
  object P24277: TPanel
  end
  object P24278: TPanel
  end
  object P24279: TPanel
  end
  object P24280: TPanel
  end
  object P24281: TPanel
  end
  object P24282: TPanel
  end
  object P24283: TPanel
  end
  object P24284: TPanel
  end
  object P24285: TPanel
  end
  object P24286: TPanel
  end
  object P24287: TPanel
  end
  object P24288: TPanel
  end
  object P24289: TPanel
  end
  object P24290: TPanel
  end
  object P24291: TPanel
  end
  object P24292: TPanel
  end
  object P24293: TPanel
  end
  object P24294: TPanel
  end
  object P24295: TPanel
  end
  object P24296: TPanel
  end
  object P24297: TPanel
  end
  object P24298: TPanel
  end
  object P24299: TPanel
  end
  object P24300: TPanel
  end
  object P24301: TPanel
  end
  object P24302: TPanel
  end
  object P24303: TPanel
  end
  object P24304: TPanel
  end
  object P24305: TPanel
  end
  object P24306: TPanel
  end
  object P24307: TPanel
  end
  object P24308: TPanel
  end
  object P24309: TPanel
  end
  object P24310: TPanel
  end
  object P24311: TPanel
  end
  object P24312: TPanel
  end
  object P24313: TPanel
  end
  object P24314: TPanel
  end
  object P24315: TPanel
  end
  object P24316: TPanel
  end
  object P24317: TPanel
  end
  object P24318: TPanel
  end
  object P24319: TPanel
  end
  object P24320: TPanel
  end
  object P24321: TPanel
  end
  object P24322: TPanel
  end
  object P24323: TPanel
  end
  object P24324: TPanel
  end
  object P24325: TPanel
  end
  object P24326: TPanel
  end
  object P24327: TPanel
  end
  object P24328: TPanel
  end
  object P24329: TPanel
  end
  object P24330: TPanel
  end
  object P24331: TPanel
  end
  object P24332: TPanel
  end
  object P24333: TPanel
  end
  object P24334: TPanel
  end
  object P24335: TPanel
  end
  object P24336: TPanel
  end
  object P24337: TPanel
  end
  object P24338: TPanel
  end
  object P24339: TPanel
  end
  object P24340: TPanel
  end
  object P24341: TPanel
  end
  object P24342: TPanel
  end
  object P24343: TPanel
  end
  object P24344: TPanel
  end
  object P24345: TPanel
  end
  object P24346: TPanel
  end
  object P24347: TPanel
  end
  object P24348: TPanel
  end
  object P24349: TPanel
  end
  object P24350: TPanel
  end
  object P24351: TPanel
  end
  object P24352: TPanel
  end
  object P24353: TPanel
  end
  object P24354: TPanel
  end
  object P24355: TPanel
  end
  object P24356: TPanel
  end
  object P24357: TPanel
  end
  object P24358: TPanel
  end
  object P24359: TPanel
  end
  object P24360: TPanel
  end
  object P24361: TPanel
  end
  object P24362: TPanel
  end
  object P24363: TPanel
  end
  object P24364: TPanel
  end
  object P24365: TPanel
  end
  object P24366: TPanel
  end
  object P24367: TPanel
  end
  object P24368: TPanel
  end
  object P24369: TPanel
  end
  object P24370: TPanel
  end
  object P24371: TPanel
  end
  object P24372: TPanel
  end
  object P24373: TPanel
  end
  object P24374: TPanel
  end
  object P24375: TPanel
  end
  object P24376: TPanel
  end
  object P24377: TPanel
  end
  object P24378: TPanel
  end
  object P24379: TPanel
  end
  object P24380: TPanel
  end
  object P24381: TPanel
  end
  object P24382: TPanel
  end
  object P24383: TPanel
  end
  object P24384: TPanel
  end
  object P24385: TPanel
  end
  object P24386: TPanel
  end
  object P24387: TPanel
  end
  object P24388: TPanel
  end
  object P24389: TPanel
  end
  object P24390: TPanel
  end
  object P24391: TPanel
  end
  object P24392: TPanel
  end
  object P24393: TPanel
  end
  object P24394: TPanel
  end
  object P24395: TPanel
  end
  object P24396: TPanel
  end
  object P24397: TPanel
  end
  object P24398: TPanel
  end
  object P24399: TPanel
  end
  object P24400: TPanel
  end
  object P24401: TPanel
  end
  object P24402: TPanel
  end
  object P24403: TPanel
  end
  object P24404: TPanel
  end
  object P24405: TPanel
  end
  object P24406: TPanel
  end
  object P24407: TPanel
  end
  object P24408: TPanel
  end
  object P24409: TPanel
  end
  object P24410: TPanel
  end
  object P24411: TPanel
  end
  object P24412: TPanel
  end
  object P24413: TPanel
  end
  object P24414: TPanel
  end
  object P24415: TPanel
  end
  object P24416: TPanel
  end
  object P24417: TPanel
  end
  object P24418: TPanel
  end
  object P24419: TPanel
  end
  object P24420: TPanel
  end
  object P24421: TPanel
  end
  object P24422: TPanel
  end
  object P24423: TPanel
  end
  object P24424: TPanel
  end
  object P24425: TPanel
  end
  object P24426: TPanel
  end
  object P24427: TPanel
  end
  object P24428: TPanel
  end
  object P24429: TPanel
  end
  object P24430: TPanel
  end
  object P24431: TPanel
  end
  object P24432: TPanel
  end
  object P24433: TPanel
  end
  object P24434: TPanel
  end
  object P24435: TPanel
  end
  object P24436: TPanel
  end
  object P24437: TPanel
  end
  object P24438: TPanel
  end
  object P24439: TPanel
  end
  object P24440: TPanel
  end
  object P24441: TPanel
  end
  object P24442: TPanel
  end
  object P24443: TPanel
  end
  object P24444: TPanel
  end
  object P24445: TPanel
  end
  object P24446: TPanel
  end
  object P24447: TPanel
  end
  object P24448: TPanel
  end
  object P24449: TPanel
  end
  object P24450: TPanel
  end
  object P24451: TPanel
  end
  object P24452: TPanel
  end
  object P24453: TPanel
  end
  object P24454: TPanel
  end
  object P24455: TPanel
  end
  object P24456: TPanel
  end
  object P24457: TPanel
  end
  object P24458: TPanel
  end
  object P24459: TPanel
  end
  object P24460: TPanel
  end
  object P24461: TPanel
  end
  object P24462: TPanel
  end
  object P24463: TPanel
  end
  object P24464: TPanel
  end
  object P24465: TPanel
  end
  object P24466: TPanel
  end
  object P24467: TPanel
  end
  object P24468: TPanel
  end
  object P24469: TPanel
  end
  object P24470: TPanel
  end
  object P24471: TPanel
  end
  object P24472: TPanel
  end
  object P24473: TPanel
  end
  object P24474: TPanel
  end
  object P24475: TPanel
  end
  object P24476: TPanel
  end
  object P24477: TPanel
  end
  object P24478: TPanel
  end
  object P24479: TPanel
  end
  object P24480: TPanel
  end
  object P24481: TPanel
  end
  object P24482: TPanel
  end
  object P24483: TPanel
  end
  object P24484: TPanel
  end
  object P24485: TPanel
  end
  object P24486: TPanel
  end
  object P24487: TPanel
  end
  object P24488: TPanel
  end
  object P24489: TPanel
  end
  object P24490: TPanel
  end
  object P24491: TPanel
  end
  object P24492: TPanel
  end
  object P24493: TPanel
  end
  object P24494: TPanel
  end
  object P24495: TPanel
  end
  object P24496: TPanel
  end
  object P24497: TPanel
  end
  object P24498: TPanel
  end
  object P24499: TPanel
  end
  object P24500: TPanel
  end
  object P24501: TPanel
  end
  object P24502: TPanel
  end
  object P24503: TPanel
  end
  object P24504: TPanel
  end
  object P24505: TPanel
  end
  object P24506: TPanel
  end
  object P24507: TPanel
  end
  object P24508: TPanel
  end
  object P24509: TPanel
  end
  object P24510: TPanel
  end
  object P24511: TPanel
  end
  object P24512: TPanel
  end
  object P24513: TPanel
  end
  object P24514: TPanel
  end
  object P24515: TPanel
  end
  object P24516: TPanel
  end
  object P24517: TPanel
  end
  object P24518: TPanel
  end
  object P24519: TPanel
  end
  object P24520: TPanel
  end
  object P24521: TPanel
  end
  object P24522: TPanel
  end
  object P24523: TPanel
  end
  object P24524: TPanel
  end
  object P24525: TPanel
  end
  object P24526: TPanel
  end
  object P24527: TPanel
  end
  object P24528: TPanel
  end
  object P24529: TPanel
  end
  object P24530: TPanel
  end
  object P24531: TPanel
  end
  object P24532: TPanel
  end
  object P24533: TPanel
  end
  object P24534: TPanel
  end
  object P24535: TPanel
  end
  object P24536: TPanel
  end
  object P24537: TPanel
  end
  object P24538: TPanel
  end
  object P24539: TPanel
  end
  object P24540: TPanel
  end
  object P24541: TPanel
  end
  object P24542: TPanel
  end
  object P24543: TPanel
  end
  object P24544: TPanel
  end
  object P24545: TPanel
  end
  object P24546: TPanel
  end
  object P24547: TPanel
  end
  object P24548: TPanel
  end
  object P24549: TPanel
  end
  object P24550: TPanel
  end
  object P24551: TPanel
  end
  object P24552: TPanel
  end
  object P24553: TPanel
  end
  object P24554: TPanel
  end
  object P24555: TPanel
  end
  object P24556: TPanel
  end
  object P24557: TPanel
  end
  object P24558: TPanel
  end
  object P24559: TPanel
  end
  object P24560: TPanel
  end
  object P24561: TPanel
  end
  object P24562: TPanel
  end
  object P24563: TPanel
  end
  object P24564: TPanel
  end
  object P24565: TPanel
  end
  object P24566: TPanel
  end
  object P24567: TPanel
  end
  object P24568: TPanel
  end
  object P24569: TPanel
  end
  object P24570: TPanel
  end
  object P24571: TPanel
  end
  object P24572: TPanel
  end
  object P24573: TPanel
  end
  object P24574: TPanel
  end
  object P24575: TPanel
  end
  object P24576: TPanel
  end
  object P24577: TPanel
  end
  object P24578: TPanel
  end
  object P24579: TPanel
  end
  object P24580: TPanel
  end
  object P24581: TPanel
  end
  object P24582: TPanel
  end
  object P24583: TPanel
  end
  object P24584: TPanel
  end
  object P24585: TPanel
  end
  object P24586: TPanel
  end
  object P24587: TPanel
  end
  object P24588: TPanel
  end
  object P24589: TPanel
  end
  object P24590: TPanel
  end
  object P24591: TPanel
  end
  object P24592: TPanel
  end
  object P24593: TPanel
  end
  object P24594: TPanel
  end
  object P24595: TPanel
  end
  object P24596: TPanel
  end
  object P24597: TPanel
  end
  object P24598: TPanel
  end
  object P24599: TPanel
  end
  object P24600: TPanel
  end
  object P24601: TPanel
  end
  object P24602: TPanel
  end
  object P24603: TPanel
  end
  object P24604: TPanel
  end
  object P24605: TPanel
  end
  object P24606: TPanel
  end
  object P24607: TPanel
  end
  object P24608: TPanel
  end
  object P24609: TPanel
  end
  object P24610: TPanel
  end
  object P24611: TPanel
  end
  object P24612: TPanel
  end
  object P24613: TPanel
  end
  object P24614: TPanel
  end
  object P24615: TPanel
  end
  object P24616: TPanel
  end
  object P24617: TPanel
  end
  object P24618: TPanel
  end
  object P24619: TPanel
  end
  object P24620: TPanel
  end
  object P24621: TPanel
  end
  object P24622: TPanel
  end
  object P24623: TPanel
  end
  object P24624: TPanel
  end
  object P24625: TPanel
  end
  object P24626: TPanel
  end
  object P24627: TPanel
  end
  object P24628: TPanel
  end
  object P24629: TPanel
  end
  object P24630: TPanel
  end
  object P24631: TPanel
  end
  object P24632: TPanel
  end
  object P24633: TPanel
  end
  object P24634: TPanel
  end
  object P24635: TPanel
  end
  object P24636: TPanel
  end
  object P24637: TPanel
  end
  object P24638: TPanel
  end
  object P24639: TPanel
  end
  object P24640: TPanel
  end
  object P24641: TPanel
  end
  object P24642: TPanel
  end
  object P24643: TPanel
  end
  object P24644: TPanel
  end
  object P24645: TPanel
  end
  object P24646: TPanel
  end
  object P24647: TPanel
  end
  object P24648: TPanel
  end
  object P24649: TPanel
  end
  object P24650: TPanel
  end
  object P24651: TPanel
  end
  object P24652: TPanel
  end
  object P24653: TPanel
  end
  object P24654: TPanel
  end
  object P24655: TPanel
  end
  object P24656: TPanel
  end
  object P24657: TPanel
  end
  object P24658: TPanel
  end
  object P24659: TPanel
  end
  object P24660: TPanel
  end
  object P24661: TPanel
  end
  object P24662: TPanel
  end
  object P24663: TPanel
  end
  object P24664: TPanel
  end
  object P24665: TPanel
  end
  object P24666: TPanel
  end
  object P24667: TPanel
  end
  object P24668: TPanel
  end
  object P24669: TPanel
  end
  object P24670: TPanel
  end
  object P24671: TPanel
  end
  object P24672: TPanel
  end
  object P24673: TPanel
  end
  object P24674: TPanel
  end
  object P24675: TPanel
  end
  object P24676: TPanel
  end
  object P24677: TPanel
  end
  object P24678: TPanel
  end
  object P24679: TPanel
  end
  object P24680: TPanel
  end
  object P24681: TPanel
  end
  object P24682: TPanel
  end
  object P24683: TPanel
  end
  object P24684: TPanel
  end
  object P24685: TPanel
  end
  object P24686: TPanel
  end
  object P24687: TPanel
  end
  object P24688: TPanel
  end
  object P24689: TPanel
  end
  object P24690: TPanel
  end
  object P24691: TPanel
  end
  object P24692: TPanel
  end
  object P24693: TPanel
  end
  object P24694: TPanel
  end
  object P24695: TPanel
  end
  object P24696: TPanel
  end
  object P24697: TPanel
  end
  object P24698: TPanel
  end
  object P24699: TPanel
  end
  object P24700: TPanel
  end
  object P24701: TPanel
  end
  object P24702: TPanel
  end
  object P24703: TPanel
  end
  object P24704: TPanel
  end
  object P24705: TPanel
  end
  object P24706: TPanel
  end
  object P24707: TPanel
  end
  object P24708: TPanel
  end
  object P24709: TPanel
  end
  object P24710: TPanel
  end
  object P24711: TPanel
  end
  object P24712: TPanel
  end
  object P24713: TPanel
  end
  object P24714: TPanel
  end
  object P24715: TPanel
  end
  object P24716: TPanel
  end
  object P24717: TPanel
  end
  object P24718: TPanel
  end
  object P24719: TPanel
  end
  object P24720: TPanel
  end
  object P24721: TPanel
  end
  object P24722: TPanel
  end
  object P24723: TPanel
  end
  object P24724: TPanel
  end
  object P24725: TPanel
  end
  object P24726: TPanel
  end
  object P24727: TPanel
  end
  object P24728: TPanel
  end
  object P24729: TPanel
  end
  object P24730: TPanel
  end
  object P24731: TPanel
  end
  object P24732: TPanel
  end
  object P24733: TPanel
  end
  object P24734: TPanel
  end
  object P24735: TPanel
  end
  object P24736: TPanel
  end
  object P24737: TPanel
  end
  object P24738: TPanel
  end
  object P24739: TPanel
  end
  object P24740: TPanel
  end
  object P24741: TPanel
  end
  object P24742: TPanel
  end
  object P24743: TPanel
  end
  object P24744: TPanel
  end
  object P24745: TPanel
  end
  object P24746: TPanel
  end
  object P24747: TPanel
  end
  object P24748: TPanel
  end
  object P24749: TPanel
  end
  object P24750: TPanel
  end
  object P24751: TPanel
  end
  object P24752: TPanel
  end
  object P24753: TPanel
  end
  object P24754: TPanel
  end
  object P24755: TPanel
  end
  object P24756: TPanel
  end
  object P24757: TPanel
  end
  object P24758: TPanel
  end
  object P24759: TPanel
  end
  object P24760: TPanel
  end
  object P24761: TPanel
  end
  object P24762: TPanel
  end
  object P24763: TPanel
  end
  object P24764: TPanel
  end
  object P24765: TPanel
  end
  object P24766: TPanel
  end
  object P24767: TPanel
  end
  object P24768: TPanel
  end
  object P24769: TPanel
  end
  object P24770: TPanel
  end
  object P24771: TPanel
  end
  object P24772: TPanel
  end
  object P24773: TPanel
  end
  object P24774: TPanel
  end
  object P24775: TPanel
  end
  object P24776: TPanel
  end
  object P24777: TPanel
  end
  object P24778: TPanel
  end
  object P24779: TPanel
  end
  object P24780: TPanel
  end
  object P24781: TPanel
  end
  object P24782: TPanel
  end
  object P24783: TPanel
  end
  object P24784: TPanel
  end
  object P24785: TPanel
  end
  object P24786: TPanel
  end
  object P24787: TPanel
  end
  object P24788: TPanel
  end
  object P24789: TPanel
  end
  object P24790: TPanel
  end
  object P24791: TPanel
  end
  object P24792: TPanel
  end
  object P24793: TPanel
  end
  object P24794: TPanel
  end
  object P24795: TPanel
  end
  object P24796: TPanel
  end
  object P24797: TPanel
  end
  object P24798: TPanel
  end
  object P24799: TPanel
  end
  object P24800: TPanel
  end
  object P24801: TPanel
  end
  object P24802: TPanel
  end
  object P24803: TPanel
  end
  object P24804: TPanel
  end
  object P24805: TPanel
  end
  object P24806: TPanel
  end
  object P24807: TPanel
  end
  object P24808: TPanel
  end
  object P24809: TPanel
  end
  object P24810: TPanel
  end
  object P24811: TPanel
  end
  object P24812: TPanel
  end
  object P24813: TPanel
  end
  object P24814: TPanel
  end
  object P24815: TPanel
  end
  object P24816: TPanel
  end
  object P24817: TPanel
  end
  object P24818: TPanel
  end
  object P24819: TPanel
  end
  object P24820: TPanel
  end
  object P24821: TPanel
  end
  object P24822: TPanel
  end
  object P24823: TPanel
  end
  object P24824: TPanel
  end
  object P24825: TPanel
  end
  object P24826: TPanel
  end
  object P24827: TPanel
  end
  object P24828: TPanel
  end
  object P24829: TPanel
  end
  object P24830: TPanel
  end
  object P24831: TPanel
  end
  object P24832: TPanel
  end
  object P24833: TPanel
  end
  object P24834: TPanel
  end
  object P24835: TPanel
  end
  object P24836: TPanel
  end
  object P24837: TPanel
  end
  object P24838: TPanel
  end
  object P24839: TPanel
  end
  object P24840: TPanel
  end
  object P24841: TPanel
  end
  object P24842: TPanel
  end
  object P24843: TPanel
  end
  object P24844: TPanel
  end
  object P24845: TPanel
  end
  object P24846: TPanel
  end
  object P24847: TPanel
  end
  object P24848: TPanel
  end
  object P24849: TPanel
  end
  object P24850: TPanel
  end
  object P24851: TPanel
  end
  object P24852: TPanel
  end
  object P24853: TPanel
  end
  object P24854: TPanel
  end
  object P24855: TPanel
  end
  object P24856: TPanel
  end
  object P24857: TPanel
  end
  object P24858: TPanel
  end
  object P24859: TPanel
  end
  object P24860: TPanel
  end
  object P24861: TPanel
  end
  object P24862: TPanel
  end
  object P24863: TPanel
  end
  object P24864: TPanel
  end
  object P24865: TPanel
  end
  object P24866: TPanel
  end
  object P24867: TPanel
  end
  object P24868: TPanel
  end
  object P24869: TPanel
  end
  object P24870: TPanel
  end
  object P24871: TPanel
  end
  object P24872: TPanel
  end
  object P24873: TPanel
  end
  object P24874: TPanel
  end
  object P24875: TPanel
  end
  object P24876: TPanel
  end
  object P24877: TPanel
  end
  object P24878: TPanel
  end
  object P24879: TPanel
  end
  object P24880: TPanel
  end
  object P24881: TPanel
  end
  object P24882: TPanel
  end
  object P24883: TPanel
  end
  object P24884: TPanel
  end
  object P24885: TPanel
  end
  object P24886: TPanel
  end
  object P24887: TPanel
  end
  object P24888: TPanel
  end
  object P24889: TPanel
  end
  object P24890: TPanel
  end
  object P24891: TPanel
  end
  object P24892: TPanel
  end
  object P24893: TPanel
  end
  object P24894: TPanel
  end
  object P24895: TPanel
  end
  object P24896: TPanel
  end
  object P24897: TPanel
  end
  object P24898: TPanel
  end
  object P24899: TPanel
  end
  object P24900: TPanel
  end
  object P24901: TPanel
  end
  object P24902: TPanel
  end
  object P24903: TPanel
  end
  object P24904: TPanel
  end
  object P24905: TPanel
  end
  object P24906: TPanel
  end
  object P24907: TPanel
  end
  object P24908: TPanel
  end
  object P24909: TPanel
  end
  object P24910: TPanel
  end
  object P24911: TPanel
  end
  object P24912: TPanel
  end
  object P24913: TPanel
  end
  object P24914: TPanel
  end
  object P24915: TPanel
  end
  object P24916: TPanel
  end
  object P24917: TPanel
  end
  object P24918: TPanel
  end
  object P24919: TPanel
  end
  object P24920: TPanel
  end
  object P24921: TPanel
  end
  object P24922: TPanel
  end
  object P24923: TPanel
  end
  object P24924: TPanel
  end
  object P24925: TPanel
  end
  object P24926: TPanel
  end
  object P24927: TPanel
  end
  object P24928: TPanel
  end
  object P24929: TPanel
  end
  object P24930: TPanel
  end
  object P24931: TPanel
  end
  object P24932: TPanel
  end
  object P24933: TPanel
  end
  object P24934: TPanel
  end
  object P24935: TPanel
  end
  object P24936: TPanel
  end
  object P24937: TPanel
  end
  object P24938: TPanel
  end
  object P24939: TPanel
  end
  object P24940: TPanel
  end
  object P24941: TPanel
  end
  object P24942: TPanel
  end
  object P24943: TPanel
  end
  object P24944: TPanel
  end
  object P24945: TPanel
  end
  object P24946: TPanel
  end
  object P24947: TPanel
  end
  object P24948: TPanel
  end
  object P24949: TPanel
  end
  object P24950: TPanel
  end
  object P24951: TPanel
  end
  object P24952: TPanel
  end
  object P24953: TPanel
  end
  object P24954: TPanel
  end
  object P24955: TPanel
  end
  object P24956: TPanel
  end
  object P24957: TPanel
  end
  object P24958: TPanel
  end
  object P24959: TPanel
  end
  object P24960: TPanel
  end
  object P24961: TPanel
  end
  object P24962: TPanel
  end
  object P24963: TPanel
  end
  object P24964: TPanel
  end
  object P24965: TPanel
  end
  object P24966: TPanel
  end
  object P24967: TPanel
  end
  object P24968: TPanel
  end
  object P24969: TPanel
  end
  object P24970: TPanel
  end
  object P24971: TPanel
  end
  object P24972: TPanel
  end
  object P24973: TPanel
  end
  object P24974: TPanel
  end
  object P24975: TPanel
  end
  object P24976: TPanel
  end
  object P24977: TPanel
  end
  object P24978: TPanel
  end
  object P24979: TPanel
  end
  object P24980: TPanel
  end
  object P24981: TPanel
  end
  object P24982: TPanel
  end
  object P24983: TPanel
  end
  object P24984: TPanel
  end
  object P24985: TPanel
  end
  object P24986: TPanel
  end
  object P24987: TPanel
  end
  object P24988: TPanel
  end
  object P24989: TPanel
  end
  object P24990: TPanel
  end
  object P24991: TPanel
  end
  object P24992: TPanel
  end
  object P24993: TPanel
  end
  object P24994: TPanel
  end
  object P24995: TPanel
  end
  object P24996: TPanel
  end
  object P24997: TPanel
  end
  object P24998: TPanel
  end
  object P24999: TPanel
  end
  object P25000: TPanel
  end
  object P25001: TPanel
  end
  object P25002: TPanel
  end
  object P25003: TPanel
  end
  object P25004: TPanel
  end
  object P25005: TPanel
  end
  object P25006: TPanel
  end
  object P25007: TPanel
  end
  object P25008: TPanel
  end
  object P25009: TPanel
  end
  object P25010: TPanel
  end
  object P25011: TPanel
  end
  object P25012: TPanel
  end
  object P25013: TPanel
  end
  object P25014: TPanel
  end
  object P25015: TPanel
  end
  object P25016: TPanel
  end
  object P25017: TPanel
  end
  object P25018: TPanel
  end
  object P25019: TPanel
  end
  object P25020: TPanel
  end
  object P25021: TPanel
  end
  object P25022: TPanel
  end
  object P25023: TPanel
  end
  object P25024: TPanel
  end
  object P25025: TPanel
  end
  object P25026: TPanel
  end
  object P25027: TPanel
  end
  object P25028: TPanel
  end
  object P25029: TPanel
  end
  object P25030: TPanel
  end
  object P25031: TPanel
  end
  object P25032: TPanel
  end
  object P25033: TPanel
  end
  object P25034: TPanel
  end
  object P25035: TPanel
  end
  object P25036: TPanel
  end
  object P25037: TPanel
  end
  object P25038: TPanel
  end
  object P25039: TPanel
  end
  object P25040: TPanel
  end
  object P25041: TPanel
  end
  object P25042: TPanel
  end
  object P25043: TPanel
  end
  object P25044: TPanel
  end
  object P25045: TPanel
  end
  object P25046: TPanel
  end
  object P25047: TPanel
  end
  object P25048: TPanel
  end
  object P25049: TPanel
  end
  object P25050: TPanel
  end
  object P25051: TPanel
  end
  object P25052: TPanel
  end
  object P25053: TPanel
  end
  object P25054: TPanel
  end
  object P25055: TPanel
  end
  object P25056: TPanel
  end
  object P25057: TPanel
  end
  object P25058: TPanel
  end
  object P25059: TPanel
  end
  object P25060: TPanel
  end
  object P25061: TPanel
  end
  object P25062: TPanel
  end
  object P25063: TPanel
  end
  object P25064: TPanel
  end
  object P25065: TPanel
  end
  object P25066: TPanel
  end
  object P25067: TPanel
  end
  object P25068: TPanel
  end
  object P25069: TPanel
  end
  object P25070: TPanel
  end
  object P25071: TPanel
  end
  object P25072: TPanel
  end
  object P25073: TPanel
  end
  object P25074: TPanel
  end
  object P25075: TPanel
  end
  object P25076: TPanel
  end
  object P25077: TPanel
  end
  object P25078: TPanel
  end
  object P25079: TPanel
  end
  object P25080: TPanel
  end
  object P25081: TPanel
  end
  object P25082: TPanel
  end
  object P25083: TPanel
  end
  object P25084: TPanel
  end
  object P25085: TPanel
  end
  object P25086: TPanel
  end
  object P25087: TPanel
  end
  object P25088: TPanel
  end
  object P25089: TPanel
  end
  object P25090: TPanel
  end
  object P25091: TPanel
  end
  object P25092: TPanel
  end
  object P25093: TPanel
  end
  object P25094: TPanel
  end
  object P25095: TPanel
  end
  object P25096: TPanel
  end
  object P25097: TPanel
  end
  object P25098: TPanel
  end
  object P25099: TPanel
  end
  object P25100: TPanel
  end
  object P25101: TPanel
  end
  object P25102: TPanel
  end
  object P25103: TPanel
  end
  object P25104: TPanel
  end
  object P25105: TPanel
  end
  object P25106: TPanel
  end
  object P25107: TPanel
  end
  object P25108: TPanel
  end
  object P25109: TPanel
  end
  object P25110: TPanel
  end
  object P25111: TPanel
  end
  object P25112: TPanel
  end
  object P25113: TPanel
  end
  object P25114: TPanel
  end
  object P25115: TPanel
  end
  object P25116: TPanel
  end
  object P25117: TPanel
  end
  object P25118: TPanel
  end
  object P25119: TPanel
  end
  object P25120: TPanel
  end
  object P25121: TPanel
  end
  object P25122: TPanel
  end
  object P25123: TPanel
  end
  object P25124: TPanel
  end
  object P25125: TPanel
  end
  object P25126: TPanel
  end
  object P25127: TPanel
  end
  object P25128: TPanel
  end
  object P25129: TPanel
  end
  object P25130: TPanel
  end
  object P25131: TPanel
  end
  object P25132: TPanel
  end
  object P25133: TPanel
  end
  object P25134: TPanel
  end
  object P25135: TPanel
  end
  object P25136: TPanel
  end
  object P25137: TPanel
  end
  object P25138: TPanel
  end
  object P25139: TPanel
  end
  object P25140: TPanel
  end
  object P25141: TPanel
  end
  object P25142: TPanel
  end
  object P25143: TPanel
  end
  object P25144: TPanel
  end
  object P25145: TPanel
  end
  object P25146: TPanel
  end
  object P25147: TPanel
  end
  object P25148: TPanel
  end
  object P25149: TPanel
  end
  object P25150: TPanel
  end
  object P25151: TPanel
  end
  object P25152: TPanel
  end
  object P25153: TPanel
  end
  object P25154: TPanel
  end
  object P25155: TPanel
  end
  object P25156: TPanel
  end
  object P25157: TPanel
  end
  object P25158: TPanel
  end
  object P25159: TPanel
  end
  object P25160: TPanel
  end
  object P25161: TPanel
  end
  object P25162: TPanel
  end
  object P25163: TPanel
  end
  object P25164: TPanel
  end
  object P25165: TPanel
  end
  object P25166: TPanel
  end
  object P25167: TPanel
  end
  object P25168: TPanel
  end
  object P25169: TPanel
  end
  object P25170: TPanel
  end
  object P25171: TPanel
  end
  object P25172: TPanel
  end
  object P25173: TPanel
  end
  object P25174: TPanel
  end
  object P25175: TPanel
  end
  object P25176: TPanel
  end
  object P25177: TPanel
  end
  object P25178: TPanel
  end
  object P25179: TPanel
  end
  object P25180: TPanel
  end
  object P25181: TPanel
  end
  object P25182: TPanel
  end
  object P25183: TPanel
  end
  object P25184: TPanel
  end
  object P25185: TPanel
  end
  object P25186: TPanel
  end
  object P25187: TPanel
  end
  object P25188: TPanel
  end
  object P25189: TPanel
  end
  object P25190: TPanel
  end
  object P25191: TPanel
  end
  object P25192: TPanel
  end
  object P25193: TPanel
  end
  object P25194: TPanel
  end
  object P25195: TPanel
  end
  object P25196: TPanel
  end
  object P25197: TPanel
  end
  object P25198: TPanel
  end
  object P25199: TPanel
  end
  object P25200: TPanel
  end
  object P25201: TPanel
  end
  object P25202: TPanel
  end
  object P25203: TPanel
  end
  object P25204: TPanel
  end
  object P25205: TPanel
  end
  object P25206: TPanel
  end
  object P25207: TPanel
  end
  object P25208: TPanel
  end
  object P25209: TPanel
  end
  object P25210: TPanel
  end
  object P25211: TPanel
  end
  object P25212: TPanel
  end
  object P25213: TPanel
  end
  object P25214: TPanel
  end
  object P25215: TPanel
  end
  object P25216: TPanel
  end
  object P25217: TPanel
  end
  object P25218: TPanel
  end
  object P25219: TPanel
  end
  object P25220: TPanel
  end
  object P25221: TPanel
  end
  object P25222: TPanel
  end
  object P25223: TPanel
  end
  object P25224: TPanel
  end
  object P25225: TPanel
  end
  object P25226: TPanel
  end
  object P25227: TPanel
  end
  object P25228: TPanel
  end
  object P25229: TPanel
  end
  object P25230: TPanel
  end
  object P25231: TPanel
  end
  object P25232: TPanel
  end
  object P25233: TPanel
  end
  object P25234: TPanel
  end
  object P25235: TPanel
  end
  object P25236: TPanel
  end
  object P25237: TPanel
  end
  object P25238: TPanel
  end
  object P25239: TPanel
  end
  object P25240: TPanel
  end
  object P25241: TPanel
  end
  object P25242: TPanel
  end
  object P25243: TPanel
  end
  object P25244: TPanel
  end
  object P25245: TPanel
  end
  object P25246: TPanel
  end
  object P25247: TPanel
  end
  object P25248: TPanel
  end
  object P25249: TPanel
  end
  object P25250: TPanel
  end
  object P25251: TPanel
  end
  object P25252: TPanel
  end
  object P25253: TPanel
  end
  object P25254: TPanel
  end
  object P25255: TPanel
  end
  object P25256: TPanel
  end
  object P25257: TPanel
  end
  object P25258: TPanel
  end
  object P25259: TPanel
  end
  object P25260: TPanel
  end
  object P25261: TPanel
  end
  object P25262: TPanel
  end
  object P25263: TPanel
  end
  object P25264: TPanel
  end
  object P25265: TPanel
  end
  object P25266: TPanel
  end
  object P25267: TPanel
  end
  object P25268: TPanel
  end
  object P25269: TPanel
  end
  object P25270: TPanel
  end
  object P25271: TPanel
  end
  object P25272: TPanel
  end
  object P25273: TPanel
  end
  object P25274: TPanel
  end
  object P25275: TPanel
  end
  object P25276: TPanel
  end
  object P25277: TPanel
  end
  object P25278: TPanel
  end
  object P25279: TPanel
  end
  object P25280: TPanel
  end
  object P25281: TPanel
  end
  object P25282: TPanel
  end
  object P25283: TPanel
  end
  object P25284: TPanel
  end
  object P25285: TPanel
  end
  object P25286: TPanel
  end
  object P25287: TPanel
  end
  object P25288: TPanel
  end
  object P25289: TPanel
  end
  object P25290: TPanel
  end
  object P25291: TPanel
  end
  object P25292: TPanel
  end
  object P25293: TPanel
  end
  object P25294: TPanel
  end
  object P25295: TPanel
  end
  object P25296: TPanel
  end
  object P25297: TPanel
  end
  object P25298: TPanel
  end
  object P25299: TPanel
  end
  object P25300: TPanel
  end
  object P25301: TPanel
  end
  object P25302: TPanel
  end
  object P25303: TPanel
  end
  object P25304: TPanel
  end
  object P25305: TPanel
  end
  object P25306: TPanel
  end
  object P25307: TPanel
  end
  object P25308: TPanel
  end
  object P25309: TPanel
  end
  object P25310: TPanel
  end
  object P25311: TPanel
  end
  object P25312: TPanel
  end
  object P25313: TPanel
  end
  object P25314: TPanel
  end
  object P25315: TPanel
  end
  object P25316: TPanel
  end
  object P25317: TPanel
  end
  object P25318: TPanel
  end
  object P25319: TPanel
  end
  object P25320: TPanel
  end
  object P25321: TPanel
  end
  object P25322: TPanel
  end
  object P25323: TPanel
  end
  object P25324: TPanel
  end
  object P25325: TPanel
  end
  object P25326: TPanel
  end
  object P25327: TPanel
  end
  object P25328: TPanel
  end
  object P25329: TPanel
  end
  object P25330: TPanel
  end
  object P25331: TPanel
  end
  object P25332: TPanel
  end
  object P25333: TPanel
  end
  object P25334: TPanel
  end
  object P25335: TPanel
  end
  object P25336: TPanel
  end
  object P25337: TPanel
  end
  object P25338: TPanel
  end
  object P25339: TPanel
  end
  object P25340: TPanel
  end
  object P25341: TPanel
  end
  object P25342: TPanel
  end
  object P25343: TPanel
  end
  object P25344: TPanel
  end
  object P25345: TPanel
  end
  object P25346: TPanel
  end
  object P25347: TPanel
  end
  object P25348: TPanel
  end
  object P25349: TPanel
  end
  object P25350: TPanel
  end
  object P25351: TPanel
  end
  object P25352: TPanel
  end
  object P25353: TPanel
  end
  object P25354: TPanel
  end
  object P25355: TPanel
  end
  object P25356: TPanel
  end
  object P25357: TPanel
  end
  object P25358: TPanel
  end
  object P25359: TPanel
  end
  object P25360: TPanel
  end
  object P25361: TPanel
  end
  object P25362: TPanel
  end
  object P25363: TPanel
  end
  object P25364: TPanel
  end
  object P25365: TPanel
  end
  object P25366: TPanel
  end
  object P25367: TPanel
  end
  object P25368: TPanel
  end
  object P25369: TPanel
  end
  object P25370: TPanel
  end
  object P25371: TPanel
  end
  object P25372: TPanel
  end
  object P25373: TPanel
  end
  object P25374: TPanel
  end
  object P25375: TPanel
  end
  object P25376: TPanel
  end
  object P25377: TPanel
  end
  object P25378: TPanel
  end
  object P25379: TPanel
  end
  object P25380: TPanel
  end
  object P25381: TPanel
  end
  object P25382: TPanel
  end
  object P25383: TPanel
  end
  object P25384: TPanel
  end
  object P25385: TPanel
  end
  object P25386: TPanel
  end
  object P25387: TPanel
  end
  object P25388: TPanel
  end
  object P25389: TPanel
  end
  object P25390: TPanel
  end
  object P25391: TPanel
  end
  object P25392: TPanel
  end
  object P25393: TPanel
  end
  object P25394: TPanel
  end
  object P25395: TPanel
  end
  object P25396: TPanel
  end
  object P25397: TPanel
  end
  object P25398: TPanel
  end
  object P25399: TPanel
  end
  object P25400: TPanel
  end
  object P25401: TPanel
  end
  object P25402: TPanel
  end
  object P25403: TPanel
  end
  object P25404: TPanel
  end
  object P25405: TPanel
  end
  object P25406: TPanel
  end
  object P25407: TPanel
  end
  object P25408: TPanel
  end
  object P25409: TPanel
  end
  object P25410: TPanel
  end
  object P25411: TPanel
  end
  object P25412: TPanel
  end
  object P25413: TPanel
  end
  object P25414: TPanel
  end
  object P25415: TPanel
  end
  object P25416: TPanel
  end
  object P25417: TPanel
  end
  object P25418: TPanel
  end
  object P25419: TPanel
  end
  object P25420: TPanel
  end
  object P25421: TPanel
  end
  object P25422: TPanel
  end
  object P25423: TPanel
  end
  object P25424: TPanel
  end
  object P25425: TPanel
  end
  object P25426: TPanel
  end
  object P25427: TPanel
  end
  object P25428: TPanel
  end
  object P25429: TPanel
  end
  object P25430: TPanel
  end
  object P25431: TPanel
  end
  object P25432: TPanel
  end
  object P25433: TPanel
  end
  object P25434: TPanel
  end
  object P25435: TPanel
  end
  object P25436: TPanel
  end
  object P25437: TPanel
  end
  object P25438: TPanel
  end
  object P25439: TPanel
  end
  object P25440: TPanel
  end
  object P25441: TPanel
  end
  object P25442: TPanel
  end
  object P25443: TPanel
  end
  object P25444: TPanel
  end
  object P25445: TPanel
  end
  object P25446: TPanel
  end
  object P25447: TPanel
  end
  object P25448: TPanel
  end
  object P25449: TPanel
  end
  object P25450: TPanel
  end
  object P25451: TPanel
  end
  object P25452: TPanel
  end
  object P25453: TPanel
  end
  object P25454: TPanel
  end
  object P25455: TPanel
  end
  object P25456: TPanel
  end
  object P25457: TPanel
  end
  object P25458: TPanel
  end
  object P25459: TPanel
  end
  object P25460: TPanel
  end
  object P25461: TPanel
  end
  object P25462: TPanel
  end
  object P25463: TPanel
  end
  object P25464: TPanel
  end
  object P25465: TPanel
  end
  object P25466: TPanel
  end
  object P25467: TPanel
  end
  object P25468: TPanel
  end
  object P25469: TPanel
  end
  object P25470: TPanel
  end
  object P25471: TPanel
  end
  object P25472: TPanel
  end
  object P25473: TPanel
  end
  object P25474: TPanel
  end
  object P25475: TPanel
  end
  object P25476: TPanel
  end
  object P25477: TPanel
  end
  object P25478: TPanel
  end
  object P25479: TPanel
  end
  object P25480: TPanel
  end
  object P25481: TPanel
  end
  object P25482: TPanel
  end
  object P25483: TPanel
  end
  object P25484: TPanel
  end
  object P25485: TPanel
  end
  object P25486: TPanel
  end
  object P25487: TPanel
  end
  object P25488: TPanel
  end
  object P25489: TPanel
  end
  object P25490: TPanel
  end
  object P25491: TPanel
  end
  object P25492: TPanel
  end
  object P25493: TPanel
  end
  object P25494: TPanel
  end
  object P25495: TPanel
  end
  object P25496: TPanel
  end
  object P25497: TPanel
  end
  object P25498: TPanel
  end
  object P25499: TPanel
  end
  object P25500: TPanel
  end
  object P25501: TPanel
  end
  object P25502: TPanel
  end
  object P25503: TPanel
  end
  object P25504: TPanel
  end
  object P25505: TPanel
  end
  object P25506: TPanel
  end
  object P25507: TPanel
  end
  object P25508: TPanel
  end
  object P25509: TPanel
  end
  object P25510: TPanel
  end
  object P25511: TPanel
  end
  object P25512: TPanel
  end
  object P25513: TPanel
  end
  object P25514: TPanel
  end
  object P25515: TPanel
  end
  object P25516: TPanel
  end
  object P25517: TPanel
  end
  object P25518: TPanel
  end
  object P25519: TPanel
  end
  object P25520: TPanel
  end
  object P25521: TPanel
  end
  object P25522: TPanel
  end
  object P25523: TPanel
  end
  object P25524: TPanel
  end
  object P25525: TPanel
  end
  object P25526: TPanel
  end
  object P25527: TPanel
  end
  object P25528: TPanel
  end
  object P25529: TPanel
  end
  object P25530: TPanel
  end
  object P25531: TPanel
  end
  object P25532: TPanel
  end
  object P25533: TPanel
  end
  object P25534: TPanel
  end
  object P25535: TPanel
  end
  object P25536: TPanel
  end
  object P25537: TPanel
  end
  object P25538: TPanel
  end
  object P25539: TPanel
  end
  object P25540: TPanel
  end
  object P25541: TPanel
  end
  object P25542: TPanel
  end
  object P25543: TPanel
  end
  object P25544: TPanel
  end
  object P25545: TPanel
  end
  object P25546: TPanel
  end
  object P25547: TPanel
  end
  object P25548: TPanel
  end
  object P25549: TPanel
  end
  object P25550: TPanel
  end
  object P25551: TPanel
  end
  object P25552: TPanel
  end
  object P25553: TPanel
  end
  object P25554: TPanel
  end
  object P25555: TPanel
  end
  object P25556: TPanel
  end
  object P25557: TPanel
  end
  object P25558: TPanel
  end
  object P25559: TPanel
  end
  object P25560: TPanel
  end
  object P25561: TPanel
  end
  object P25562: TPanel
  end
  object P25563: TPanel
  end
  object P25564: TPanel
  end
  object P25565: TPanel
  end
  object P25566: TPanel
  end
  object P25567: TPanel
  end
  object P25568: TPanel
  end
  object P25569: TPanel
  end
  object P25570: TPanel
  end
  object P25571: TPanel
  end
  object P25572: TPanel
  end
  object P25573: TPanel
  end
  object P25574: TPanel
  end
  object P25575: TPanel
  end
  object P25576: TPanel
  end
  object P25577: TPanel
  end
  object P25578: TPanel
  end
  object P25579: TPanel
  end
  object P25580: TPanel
  end
  object P25581: TPanel
  end
  object P25582: TPanel
  end
  object P25583: TPanel
  end
  object P25584: TPanel
  end
  object P25585: TPanel
  end
  object P25586: TPanel
  end
  object P25587: TPanel
  end
  object P25588: TPanel
  end
  object P25589: TPanel
  end
  object P25590: TPanel
  end
  object P25591: TPanel
  end
  object P25592: TPanel
  end
  object P25593: TPanel
  end
  object P25594: TPanel
  end
  object P25595: TPanel
  end
  object P25596: TPanel
  end
  object P25597: TPanel
  end
  object P25598: TPanel
  end
  object P25599: TPanel
  end
  object P25600: TPanel
  end
  object P25601: TPanel
  end
  object P25602: TPanel
  end
  object P25603: TPanel
  end
  object P25604: TPanel
  end
  object P25605: TPanel
  end
  object P25606: TPanel
  end
  object P25607: TPanel
  end
  object P25608: TPanel
  end
  object P25609: TPanel
  end
  object P25610: TPanel
  end
  object P25611: TPanel
  end
  object P25612: TPanel
  end
  object P25613: TPanel
  end
  object P25614: TPanel
  end
  object P25615: TPanel
  end
  object P25616: TPanel
  end
  object P25617: TPanel
  end
  object P25618: TPanel
  end
  object P25619: TPanel
  end
  object P25620: TPanel
  end
  object P25621: TPanel
  end
  object P25622: TPanel
  end
  object P25623: TPanel
  end
  object P25624: TPanel
  end
  object P25625: TPanel
  end
  object P25626: TPanel
  end
  object P25627: TPanel
  end
  object P25628: TPanel
  end
  object P25629: TPanel
  end
  object P25630: TPanel
  end
  object P25631: TPanel
  end
  object P25632: TPanel
  end
  object P25633: TPanel
  end
  object P25634: TPanel
  end
  object P25635: TPanel
  end
  object P25636: TPanel
  end
  object P25637: TPanel
  end
  object P25638: TPanel
  end
  object P25639: TPanel
  end
  object P25640: TPanel
  end
  object P25641: TPanel
  end
  object P25642: TPanel
  end
  object P25643: TPanel
  end
  object P25644: TPanel
  end
  object P25645: TPanel
  end
  object P25646: TPanel
  end
  object P25647: TPanel
  end
  object P25648: TPanel
  end
  object P25649: TPanel
  end
  object P25650: TPanel
  end
  object P25651: TPanel
  end
  object P25652: TPanel
  end
  object P25653: TPanel
  end
  object P25654: TPanel
  end
  object P25655: TPanel
  end
  object P25656: TPanel
  end
  object P25657: TPanel
  end
  object P25658: TPanel
  end
  object P25659: TPanel
  end
  object P25660: TPanel
  end
  object P25661: TPanel
  end
  object P25662: TPanel
  end
  object P25663: TPanel
  end
  object P25664: TPanel
  end
  object P25665: TPanel
  end
  object P25666: TPanel
  end
  object P25667: TPanel
  end
  object P25668: TPanel
  end
  object P25669: TPanel
  end
  object P25670: TPanel
  end
  object P25671: TPanel
  end
  object P25672: TPanel
  end
  object P25673: TPanel
  end
  object P25674: TPanel
  end
  object P25675: TPanel
  end
  object P25676: TPanel
  end
  object P25677: TPanel
  end
  object P25678: TPanel
  end
  object P25679: TPanel
  end
  object P25680: TPanel
  end
  object P25681: TPanel
  end
  object P25682: TPanel
  end
  object P25683: TPanel
  end
  object P25684: TPanel
  end
  object P25685: TPanel
  end
  object P25686: TPanel
  end
  object P25687: TPanel
  end
  object P25688: TPanel
  end
  object P25689: TPanel
  end
  object P25690: TPanel
  end
  object P25691: TPanel
  end
  object P25692: TPanel
  end
  object P25693: TPanel
  end
  object P25694: TPanel
  end
  object P25695: TPanel
  end
  object P25696: TPanel
  end
  object P25697: TPanel
  end
  object P25698: TPanel
  end
  object P25699: TPanel
  end
  object P25700: TPanel
  end
  object P25701: TPanel
  end
  object P25702: TPanel
  end
  object P25703: TPanel
  end
  object P25704: TPanel
  end
  object P25705: TPanel
  end
  object P25706: TPanel
  end
  object P25707: TPanel
  end
  object P25708: TPanel
  end
  object P25709: TPanel
  end
  object P25710: TPanel
  end
  object P25711: TPanel
  end
  object P25712: TPanel
  end
  object P25713: TPanel
  end
  object P25714: TPanel
  end
  object P25715: TPanel
  end
  object P25716: TPanel
  end
  object P25717: TPanel
  end
  object P25718: TPanel
  end
  object P25719: TPanel
  end
  object P25720: TPanel
  end
  object P25721: TPanel
  end
  object P25722: TPanel
  end
  object P25723: TPanel
  end
  object P25724: TPanel
  end
  object P25725: TPanel
  end
  object P25726: TPanel
  end
  object P25727: TPanel
  end
  object P25728: TPanel
  end
  object P25729: TPanel
  end
  object P25730: TPanel
  end
  object P25731: TPanel
  end
  object P25732: TPanel
  end
  object P25733: TPanel
  end
  object P25734: TPanel
  end
  object P25735: TPanel
  end
  object P25736: TPanel
  end
  object P25737: TPanel
  end
  object P25738: TPanel
  end
  object P25739: TPanel
  end
  object P25740: TPanel
  end
  object P25741: TPanel
  end
  object P25742: TPanel
  end
  object P25743: TPanel
  end
  object P25744: TPanel
  end
  object P25745: TPanel
  end
  object P25746: TPanel
  end
  object P25747: TPanel
  end
  object P25748: TPanel
  end
  object P25749: TPanel
  end
  object P25750: TPanel
  end
  object P25751: TPanel
  end
  object P25752: TPanel
  end
  object P25753: TPanel
  end
  object P25754: TPanel
  end
  object P25755: TPanel
  end
  object P25756: TPanel
  end
  object P25757: TPanel
  end
  object P25758: TPanel
  end
  object P25759: TPanel
  end
  object P25760: TPanel
  end
  object P25761: TPanel
  end
  object P25762: TPanel
  end
  object P25763: TPanel
  end
  object P25764: TPanel
  end
  object P25765: TPanel
  end
  object P25766: TPanel
  end
  object P25767: TPanel
  end
  object P25768: TPanel
  end
  object P25769: TPanel
  end
  object P25770: TPanel
  end
  object P25771: TPanel
  end
  object P25772: TPanel
  end
  object P25773: TPanel
  end
  object P25774: TPanel
  end
  object P25775: TPanel
  end
  object P25776: TPanel
  end
  object P25777: TPanel
  end
  object P25778: TPanel
  end
  object P25779: TPanel
  end
  object P25780: TPanel
  end
  object P25781: TPanel
  end
  object P25782: TPanel
  end
  object P25783: TPanel
  end
  object P25784: TPanel
  end
  object P25785: TPanel
  end
  object P25786: TPanel
  end
  object P25787: TPanel
  end
  object P25788: TPanel
  end
  object P25789: TPanel
  end
  object P25790: TPanel
  end
  object P25791: TPanel
  end
  object P25792: TPanel
  end
  object P25793: TPanel
  end
  object P25794: TPanel
  end
  object P25795: TPanel
  end
  object P25796: TPanel
  end
  object P25797: TPanel
  end
  object P25798: TPanel
  end
  object P25799: TPanel
  end
  object P25800: TPanel
  end
  object P25801: TPanel
  end
  object P25802: TPanel
  end
  object P25803: TPanel
  end
  object P25804: TPanel
  end
  object P25805: TPanel
  end
  object P25806: TPanel
  end
  object P25807: TPanel
  end
  object P25808: TPanel
  end
  object P25809: TPanel
  end
  object P25810: TPanel
  end
  object P25811: TPanel
  end
  object P25812: TPanel
  end
  object P25813: TPanel
  end
  object P25814: TPanel
  end
  object P25815: TPanel
  end
  object P25816: TPanel
  end
  object P25817: TPanel
  end
  object P25818: TPanel
  end
  object P25819: TPanel
  end
  object P25820: TPanel
  end
  object P25821: TPanel
  end
  object P25822: TPanel
  end
  object P25823: TPanel
  end
  object P25824: TPanel
  end
  object P25825: TPanel
  end
  object P25826: TPanel
  end
  object P25827: TPanel
  end
  object P25828: TPanel
  end
  object P25829: TPanel
  end
  object P25830: TPanel
  end
  object P25831: TPanel
  end
  object P25832: TPanel
  end
  object P25833: TPanel
  end
  object P25834: TPanel
  end
  object P25835: TPanel
  end
  object P25836: TPanel
  end
  object P25837: TPanel
  end
  object P25838: TPanel
  end
  object P25839: TPanel
  end
  object P25840: TPanel
  end
  object P25841: TPanel
  end
  object P25842: TPanel
  end
  object P25843: TPanel
  end
  object P25844: TPanel
  end
  object P25845: TPanel
  end
  object P25846: TPanel
  end
  object P25847: TPanel
  end
  object P25848: TPanel
  end
  object P25849: TPanel
  end
  object P25850: TPanel
  end
  object P25851: TPanel
  end
  object P25852: TPanel
  end
  object P25853: TPanel
  end
  object P25854: TPanel
  end
  object P25855: TPanel
  end
  object P25856: TPanel
  end
  object P25857: TPanel
  end
  object P25858: TPanel
  end
  object P25859: TPanel
  end
  object P25860: TPanel
  end
  object P25861: TPanel
  end
  object P25862: TPanel
  end
  object P25863: TPanel
  end
  object P25864: TPanel
  end
  object P25865: TPanel
  end
  object P25866: TPanel
  end
  object P25867: TPanel
  end
  object P25868: TPanel
  end
  object P25869: TPanel
  end
  object P25870: TPanel
  end
  object P25871: TPanel
  end
  object P25872: TPanel
  end
  object P25873: TPanel
  end
  object P25874: TPanel
  end
  object P25875: TPanel
  end
  object P25876: TPanel
  end
  object P25877: TPanel
  end
  object P25878: TPanel
  end
  object P25879: TPanel
  end
  object P25880: TPanel
  end
  object P25881: TPanel
  end
  object P25882: TPanel
  end
  object P25883: TPanel
  end
  object P25884: TPanel
  end
  object P25885: TPanel
  end
  object P25886: TPanel
  end
  object P25887: TPanel
  end
  object P25888: TPanel
  end
  object P25889: TPanel
  end
  object P25890: TPanel
  end
  object P25891: TPanel
  end
  object P25892: TPanel
  end
  object P25893: TPanel
  end
  object P25894: TPanel
  end
  object P25895: TPanel
  end
  object P25896: TPanel
  end
  object P25897: TPanel
  end
  object P25898: TPanel
  end
  object P25899: TPanel
  end
  object P25900: TPanel
  end
  object P25901: TPanel
  end
  object P25902: TPanel
  end
  object P25903: TPanel
  end
  object P25904: TPanel
  end
  object P25905: TPanel
  end
  object P25906: TPanel
  end
  object P25907: TPanel
  end
  object P25908: TPanel
  end
  object P25909: TPanel
  end
  object P25910: TPanel
  end
  object P25911: TPanel
  end
  object P25912: TPanel
  end
  object P25913: TPanel
  end
  object P25914: TPanel
  end
  object P25915: TPanel
  end
  object P25916: TPanel
  end
  object P25917: TPanel
  end
  object P25918: TPanel
  end
  object P25919: TPanel
  end
  object P25920: TPanel
  end
  object P25921: TPanel
  end
  object P25922: TPanel
  end
  object P25923: TPanel
  end
  object P25924: TPanel
  end
  object P25925: TPanel
  end
  object P25926: TPanel
  end
  object P25927: TPanel
  end
  object P25928: TPanel
  end
  object P25929: TPanel
  end
  object P25930: TPanel
  end
  object P25931: TPanel
  end
  object P25932: TPanel
  end
  object P25933: TPanel
  end
  object P25934: TPanel
  end
  object P25935: TPanel
  end
  object P25936: TPanel
  end
  object P25937: TPanel
  end
  object P25938: TPanel
  end
  object P25939: TPanel
  end
  object P25940: TPanel
  end
  object P25941: TPanel
  end
  object P25942: TPanel
  end
  object P25943: TPanel
  end
  object P25944: TPanel
  end
  object P25945: TPanel
  end
  object P25946: TPanel
  end
  object P25947: TPanel
  end
  object P25948: TPanel
  end
  object P25949: TPanel
  end
  object P25950: TPanel
  end
  object P25951: TPanel
  end
  object P25952: TPanel
  end
  object P25953: TPanel
  end
  object P25954: TPanel
  end
  object P25955: TPanel
  end
  object P25956: TPanel
  end
  object P25957: TPanel
  end
  object P25958: TPanel
  end
  object P25959: TPanel
  end
  object P25960: TPanel
  end
  object P25961: TPanel
  end
  object P25962: TPanel
  end
  object P25963: TPanel
  end
  object P25964: TPanel
  end
  object P25965: TPanel
  end
  object P25966: TPanel
  end
  object P25967: TPanel
  end
  object P25968: TPanel
  end
  object P25969: TPanel
  end
  object P25970: TPanel
  end
  object P25971: TPanel
  end
  object P25972: TPanel
  end
  object P25973: TPanel
  end
  object P25974: TPanel
  end
  object P25975: TPanel
  end
  object P25976: TPanel
  end
  object P25977: TPanel
  end
  object P25978: TPanel
  end
  object P25979: TPanel
  end
  object P25980: TPanel
  end
  object P25981: TPanel
  end
  object P25982: TPanel
  end
  object P25983: TPanel
  end
  object P25984: TPanel
  end
  object P25985: TPanel
  end
  object P25986: TPanel
  end
  object P25987: TPanel
  end
  object P25988: TPanel
  end
  object P25989: TPanel
  end
  object P25990: TPanel
  end
  object P25991: TPanel
  end
  object P25992: TPanel
  end
  object P25993: TPanel
  end
  object P25994: TPanel
  end
  object P25995: TPanel
  end
  object P25996: TPanel
  end
  object P25997: TPanel
  end
  object P25998: TPanel
  end
  object P25999: TPanel
  end
  object P26000: TPanel
  end
  object P26001: TPanel
  end
  object P26002: TPanel
  end
  object P26003: TPanel
  end
  object P26004: TPanel
  end
  object P26005: TPanel
  end
  object P26006: TPanel
  end
  object P26007: TPanel
  end
  object P26008: TPanel
  end
  object P26009: TPanel
  end
  object P26010: TPanel
  end
  object P26011: TPanel
  end
  object P26012: TPanel
  end
  object P26013: TPanel
  end
  object P26014: TPanel
  end
  object P26015: TPanel
  end
  object P26016: TPanel
  end
  object P26017: TPanel
  end
  object P26018: TPanel
  end
  object P26019: TPanel
  end
  object P26020: TPanel
  end
  object P26021: TPanel
  end
  object P26022: TPanel
  end
  object P26023: TPanel
  end
  object P26024: TPanel
  end
  object P26025: TPanel
  end
  object P26026: TPanel
  end
  object P26027: TPanel
  end
  object P26028: TPanel
  end
  object P26029: TPanel
  end
  object P26030: TPanel
  end
  object P26031: TPanel
  end
  object P26032: TPanel
  end
  object P26033: TPanel
  end
  object P26034: TPanel
  end
  object P26035: TPanel
  end
  object P26036: TPanel
  end
  object P26037: TPanel
  end
  object P26038: TPanel
  end
  object P26039: TPanel
  end
  object P26040: TPanel
  end
  object P26041: TPanel
  end
  object P26042: TPanel
  end
  object P26043: TPanel
  end
  object P26044: TPanel
  end
  object P26045: TPanel
  end
  object P26046: TPanel
  end
  object P26047: TPanel
  end
  object P26048: TPanel
  end
  object P26049: TPanel
  end
  object P26050: TPanel
  end
  object P26051: TPanel
  end
  object P26052: TPanel
  end
  object P26053: TPanel
  end
  object P26054: TPanel
  end
  object P26055: TPanel
  end
  object P26056: TPanel
  end
  object P26057: TPanel
  end
  object P26058: TPanel
  end
  object P26059: TPanel
  end
  object P26060: TPanel
  end
  object P26061: TPanel
  end
  object P26062: TPanel
  end
  object P26063: TPanel
  end
  object P26064: TPanel
  end
  object P26065: TPanel
  end
  object P26066: TPanel
  end
  object P26067: TPanel
  end
  object P26068: TPanel
  end
  object P26069: TPanel
  end
  object P26070: TPanel
  end
  object P26071: TPanel
  end
  object P26072: TPanel
  end
  object P26073: TPanel
  end
  object P26074: TPanel
  end
  object P26075: TPanel
  end
  object P26076: TPanel
  end
  object P26077: TPanel
  end
  object P26078: TPanel
  end
  object P26079: TPanel
  end
  object P26080: TPanel
  end
  object P26081: TPanel
  end
  object P26082: TPanel
  end
  object P26083: TPanel
  end
  object P26084: TPanel
  end
  object P26085: TPanel
  end
  object P26086: TPanel
  end
  object P26087: TPanel
  end
  object P26088: TPanel
  end
  object P26089: TPanel
  end
  object P26090: TPanel
  end
  object P26091: TPanel
  end
  object P26092: TPanel
  end
  object P26093: TPanel
  end
  object P26094: TPanel
  end
  object P26095: TPanel
  end
  object P26096: TPanel
  end
  object P26097: TPanel
  end
  object P26098: TPanel
  end
  object P26099: TPanel
  end
  object P26100: TPanel
  end
  object P26101: TPanel
  end
  object P26102: TPanel
  end
  object P26103: TPanel
  end
  object P26104: TPanel
  end
  object P26105: TPanel
  end
  object P26106: TPanel
  end
  object P26107: TPanel
  end
  object P26108: TPanel
  end
  object P26109: TPanel
  end
  object P26110: TPanel
  end
  object P26111: TPanel
  end
  object P26112: TPanel
  end
  object P26113: TPanel
  end
  object P26114: TPanel
  end
  object P26115: TPanel
  end
  object P26116: TPanel
  end
  object P26117: TPanel
  end
  object P26118: TPanel
  end
  object P26119: TPanel
  end
  object P26120: TPanel
  end
  object P26121: TPanel
  end
  object P26122: TPanel
  end
  object P26123: TPanel
  end
  object P26124: TPanel
  end
  object P26125: TPanel
  end
  object P26126: TPanel
  end
  object P26127: TPanel
  end
  object P26128: TPanel
  end
  object P26129: TPanel
  end
  object P26130: TPanel
  end
  object P26131: TPanel
  end
  object P26132: TPanel
  end
  object P26133: TPanel
  end
  object P26134: TPanel
  end
  object P26135: TPanel
  end
  object P26136: TPanel
  end
  object P26137: TPanel
  end
  object P26138: TPanel
  end
  object P26139: TPanel
  end
  object P26140: TPanel
  end
  object P26141: TPanel
  end
  object P26142: TPanel
  end
  object P26143: TPanel
  end
  object P26144: TPanel
  end
  object P26145: TPanel
  end
  object P26146: TPanel
  end
  object P26147: TPanel
  end
  object P26148: TPanel
  end
  object P26149: TPanel
  end
  object P26150: TPanel
  end
  object P26151: TPanel
  end
  object P26152: TPanel
  end
  object P26153: TPanel
  end
  object P26154: TPanel
  end
  object P26155: TPanel
  end
  object P26156: TPanel
  end
  object P26157: TPanel
  end
  object P26158: TPanel
  end
  object P26159: TPanel
  end
  object P26160: TPanel
  end
  object P26161: TPanel
  end
  object P26162: TPanel
  end
  object P26163: TPanel
  end
  object P26164: TPanel
  end
  object P26165: TPanel
  end
  object P26166: TPanel
  end
  object P26167: TPanel
  end
  object P26168: TPanel
  end
  object P26169: TPanel
  end
  object P26170: TPanel
  end
  object P26171: TPanel
  end
  object P26172: TPanel
  end
  object P26173: TPanel
  end
  object P26174: TPanel
  end
  object P26175: TPanel
  end
  object P26176: TPanel
  end
  object P26177: TPanel
  end
  object P26178: TPanel
  end
  object P26179: TPanel
  end
  object P26180: TPanel
  end
  object P26181: TPanel
  end
  object P26182: TPanel
  end
  object P26183: TPanel
  end
  object P26184: TPanel
  end
  object P26185: TPanel
  end
  object P26186: TPanel
  end
  object P26187: TPanel
  end
  object P26188: TPanel
  end
  object P26189: TPanel
  end
  object P26190: TPanel
  end
  object P26191: TPanel
  end
  object P26192: TPanel
  end
  object P26193: TPanel
  end
  object P26194: TPanel
  end
  object P26195: TPanel
  end
  object P26196: TPanel
  end
  object P26197: TPanel
  end
  object P26198: TPanel
  end
  object P26199: TPanel
  end
  object P26200: TPanel
  end
  object P26201: TPanel
  end
  object P26202: TPanel
  end
  object P26203: TPanel
  end
  object P26204: TPanel
  end
  object P26205: TPanel
  end
  object P26206: TPanel
  end
  object P26207: TPanel
  end
  object P26208: TPanel
  end
  object P26209: TPanel
  end
  object P26210: TPanel
  end
  object P26211: TPanel
  end
  object P26212: TPanel
  end
  object P26213: TPanel
  end
  object P26214: TPanel
  end
  object P26215: TPanel
  end
  object P26216: TPanel
  end
  object P26217: TPanel
  end
  object P26218: TPanel
  end
  object P26219: TPanel
  end
  object P26220: TPanel
  end
  object P26221: TPanel
  end
  object P26222: TPanel
  end
  object P26223: TPanel
  end
  object P26224: TPanel
  end
  object P26225: TPanel
  end
  object P26226: TPanel
  end
  object P26227: TPanel
  end
  object P26228: TPanel
  end
  object P26229: TPanel
  end
  object P26230: TPanel
  end
  object P26231: TPanel
  end
  object P26232: TPanel
  end
  object P26233: TPanel
  end
  object P26234: TPanel
  end
  object P26235: TPanel
  end
  object P26236: TPanel
  end
  object P26237: TPanel
  end
  object P26238: TPanel
  end
  object P26239: TPanel
  end
  object P26240: TPanel
  end
  object P26241: TPanel
  end
  object P26242: TPanel
  end
  object P26243: TPanel
  end
  object P26244: TPanel
  end
  object P26245: TPanel
  end
  object P26246: TPanel
  end
  object P26247: TPanel
  end
  object P26248: TPanel
  end
  object P26249: TPanel
  end
  object P26250: TPanel
  end
  object P26251: TPanel
  end
  object P26252: TPanel
  end
  object P26253: TPanel
  end
  object P26254: TPanel
  end
  object P26255: TPanel
  end
  object P26256: TPanel
  end
  object P26257: TPanel
  end
  object P26258: TPanel
  end
  object P26259: TPanel
  end
  object P26260: TPanel
  end
  object P26261: TPanel
  end
  object P26262: TPanel
  end
  object P26263: TPanel
  end
  object P26264: TPanel
  end
  object P26265: TPanel
  end
  object P26266: TPanel
  end
  object P26267: TPanel
  end
  object P26268: TPanel
  end
  object P26269: TPanel
  end
  object P26270: TPanel
  end
  object P26271: TPanel
  end
  object P26272: TPanel
  end
  object P26273: TPanel
  end
  object P26274: TPanel
  end
  object P26275: TPanel
  end
  object P26276: TPanel
  end
  object P26277: TPanel
  end
  object P26278: TPanel
  end
  object P26279: TPanel
  end
  object P26280: TPanel
  end
  object P26281: TPanel
  end
  object P26282: TPanel
  end
  object P26283: TPanel
  end
  object P26284: TPanel
  end
  object P26285: TPanel
  end
  object P26286: TPanel
  end
  object P26287: TPanel
  end
  object P26288: TPanel
  end
  object P26289: TPanel
  end
  object P26290: TPanel
  end
  object P26291: TPanel
  end
  object P26292: TPanel
  end
  object P26293: TPanel
  end
  object P26294: TPanel
  end
  object P26295: TPanel
  end
  object P26296: TPanel
  end
  object P26297: TPanel
  end
  object P26298: TPanel
  end
  object P26299: TPanel
  end
  object P26300: TPanel
  end
  object P26301: TPanel
  end
  object P26302: TPanel
  end
  object P26303: TPanel
  end
  object P26304: TPanel
  end
  object P26305: TPanel
  end
  object P26306: TPanel
  end
  object P26307: TPanel
  end
  object P26308: TPanel
  end
  object P26309: TPanel
  end
  object P26310: TPanel
  end
  object P26311: TPanel
  end
  object P26312: TPanel
  end
  object P26313: TPanel
  end
  object P26314: TPanel
  end
  object P26315: TPanel
  end
  object P26316: TPanel
  end
  object P26317: TPanel
  end
  object P26318: TPanel
  end
  object P26319: TPanel
  end
  object P26320: TPanel
  end
  object P26321: TPanel
  end
  object P26322: TPanel
  end
  object P26323: TPanel
  end
  object P26324: TPanel
  end
  object P26325: TPanel
  end
  object P26326: TPanel
  end
  object P26327: TPanel
  end
  object P26328: TPanel
  end
  object P26329: TPanel
  end
  object P26330: TPanel
  end
  object P26331: TPanel
  end
  object P26332: TPanel
  end
  object P26333: TPanel
  end
  object P26334: TPanel
  end
  object P26335: TPanel
  end
  object P26336: TPanel
  end
  object P26337: TPanel
  end
  object P26338: TPanel
  end
  object P26339: TPanel
  end
  object P26340: TPanel
  end
  object P26341: TPanel
  end
  object P26342: TPanel
  end
  object P26343: TPanel
  end
  object P26344: TPanel
  end
  object P26345: TPanel
  end
  object P26346: TPanel
  end
  object P26347: TPanel
  end
  object P26348: TPanel
  end
  object P26349: TPanel
  end
  object P26350: TPanel
  end
  object P26351: TPanel
  end
  object P26352: TPanel
  end
  object P26353: TPanel
  end
  object P26354: TPanel
  end
  object P26355: TPanel
  end
  object P26356: TPanel
  end
  object P26357: TPanel
  end
  object P26358: TPanel
  end
  object P26359: TPanel
  end
  object P26360: TPanel
  end
  object P26361: TPanel
  end
  object P26362: TPanel
  end
  object P26363: TPanel
  end
  object P26364: TPanel
  end
  object P26365: TPanel
  end
  object P26366: TPanel
  end
  object P26367: TPanel
  end
  object P26368: TPanel
  end
  object P26369: TPanel
  end
  object P26370: TPanel
  end
  object P26371: TPanel
  end
  object P26372: TPanel
  end
  object P26373: TPanel
  end
  object P26374: TPanel
  end
  object P26375: TPanel
  end
  object P26376: TPanel
  end
  object P26377: TPanel
  end
  object P26378: TPanel
  end
  object P26379: TPanel
  end
  object P26380: TPanel
  end
  object P26381: TPanel
  end
  object P26382: TPanel
  end
  object P26383: TPanel
  end
  object P26384: TPanel
  end
  object P26385: TPanel
  end
  object P26386: TPanel
  end
  object P26387: TPanel
  end
  object P26388: TPanel
  end
  object P26389: TPanel
  end
  object P26390: TPanel
  end
  object P26391: TPanel
  end
  object P26392: TPanel
  end
  object P26393: TPanel
  end
  object P26394: TPanel
  end
  object P26395: TPanel
  end
  object P26396: TPanel
  end
  object P26397: TPanel
  end
  object P26398: TPanel
  end
  object P26399: TPanel
  end
  object P26400: TPanel
  end
  object P26401: TPanel
  end
  object P26402: TPanel
  end
  object P26403: TPanel
  end
  object P26404: TPanel
  end
  object P26405: TPanel
  end
  object P26406: TPanel
  end
  object P26407: TPanel
  end
  object P26408: TPanel
  end
  object P26409: TPanel
  end
  object P26410: TPanel
  end
  object P26411: TPanel
  end
  object P26412: TPanel
  end
  object P26413: TPanel
  end
  object P26414: TPanel
  end
  object P26415: TPanel
  end
  object P26416: TPanel
  end
  object P26417: TPanel
  end
  object P26418: TPanel
  end
  object P26419: TPanel
  end
  object P26420: TPanel
  end
  object P26421: TPanel
  end
  object P26422: TPanel
  end
  object P26423: TPanel
  end
  object P26424: TPanel
  end
  object P26425: TPanel
  end
  object P26426: TPanel
  end
  object P26427: TPanel
  end
  object P26428: TPanel
  end
  object P26429: TPanel
  end
  object P26430: TPanel
  end
  object P26431: TPanel
  end
  object P26432: TPanel
  end
  object P26433: TPanel
  end
  object P26434: TPanel
  end
  object P26435: TPanel
  end
  object P26436: TPanel
  end
  object P26437: TPanel
  end
  object P26438: TPanel
  end
  object P26439: TPanel
  end
  object P26440: TPanel
  end
  object P26441: TPanel
  end
  object P26442: TPanel
  end
  object P26443: TPanel
  end
  object P26444: TPanel
  end
  object P26445: TPanel
  end
  object P26446: TPanel
  end
  object P26447: TPanel
  end
  object P26448: TPanel
  end
  object P26449: TPanel
  end
  object P26450: TPanel
  end
  object P26451: TPanel
  end
  object P26452: TPanel
  end
  object P26453: TPanel
  end
  object P26454: TPanel
  end
  object P26455: TPanel
  end
  object P26456: TPanel
  end
  object P26457: TPanel
  end
  object P26458: TPanel
  end
  object P26459: TPanel
  end
  object P26460: TPanel
  end
  object P26461: TPanel
  end
  object P26462: TPanel
  end
  object P26463: TPanel
  end
  object P26464: TPanel
  end
  object P26465: TPanel
  end
  object P26466: TPanel
  end
  object P26467: TPanel
  end
  object P26468: TPanel
  end
  object P26469: TPanel
  end
  object P26470: TPanel
  end
  object P26471: TPanel
  end
  object P26472: TPanel
  end
  object P26473: TPanel
  end
  object P26474: TPanel
  end
  object P26475: TPanel
  end
  object P26476: TPanel
  end
  object P26477: TPanel
  end
  object P26478: TPanel
  end
  object P26479: TPanel
  end
  object P26480: TPanel
  end
  object P26481: TPanel
  end
  object P26482: TPanel
  end
  object P26483: TPanel
  end
  object P26484: TPanel
  end
  object P26485: TPanel
  end
  object P26486: TPanel
  end
  object P26487: TPanel
  end
  object P26488: TPanel
  end
  object P26489: TPanel
  end
  object P26490: TPanel
  end
  object P26491: TPanel
  end
  object P26492: TPanel
  end
  object P26493: TPanel
  end
  object P26494: TPanel
  end
  object P26495: TPanel
  end
  object P26496: TPanel
  end
  object P26497: TPanel
  end
  object P26498: TPanel
  end
  object P26499: TPanel
  end
  object P26500: TPanel
  end
  object P26501: TPanel
  end
  object P26502: TPanel
  end
  object P26503: TPanel
  end
  object P26504: TPanel
  end
  object P26505: TPanel
  end
  object P26506: TPanel
  end
  object P26507: TPanel
  end
  object P26508: TPanel
  end
  object P26509: TPanel
  end
  object P26510: TPanel
  end
  object P26511: TPanel
  end
  object P26512: TPanel
  end
  object P26513: TPanel
  end
  object P26514: TPanel
  end
  object P26515: TPanel
  end
  object P26516: TPanel
  end
  object P26517: TPanel
  end
  object P26518: TPanel
  end
  object P26519: TPanel
  end
  object P26520: TPanel
  end
  object P26521: TPanel
  end
  object P26522: TPanel
  end
  object P26523: TPanel
  end
  object P26524: TPanel
  end
  object P26525: TPanel
  end
  object P26526: TPanel
  end
  object P26527: TPanel
  end
  object P26528: TPanel
  end
  object P26529: TPanel
  end
  object P26530: TPanel
  end
  object P26531: TPanel
  end
  object P26532: TPanel
  end
  object P26533: TPanel
  end
  object P26534: TPanel
  end
  object P26535: TPanel
  end
  object P26536: TPanel
  end
  object P26537: TPanel
  end
  object P26538: TPanel
  end
  object P26539: TPanel
  end
  object P26540: TPanel
  end
  object P26541: TPanel
  end
  object P26542: TPanel
  end
  object P26543: TPanel
  end
  object P26544: TPanel
  end
  object P26545: TPanel
  end
  object P26546: TPanel
  end
  object P26547: TPanel
  end
  object P26548: TPanel
  end
  object P26549: TPanel
  end
  object P26550: TPanel
  end
  object P26551: TPanel
  end
  object P26552: TPanel
  end
  object P26553: TPanel
  end
  object P26554: TPanel
  end
  object P26555: TPanel
  end
  object P26556: TPanel
  end
  object P26557: TPanel
  end
  object P26558: TPanel
  end
  object P26559: TPanel
  end
  object P26560: TPanel
  end
  object P26561: TPanel
  end
  object P26562: TPanel
  end
  object P26563: TPanel
  end
  object P26564: TPanel
  end
  object P26565: TPanel
  end
  object P26566: TPanel
  end
  object P26567: TPanel
  end
  object P26568: TPanel
  end
  object P26569: TPanel
  end
  object P26570: TPanel
  end
  object P26571: TPanel
  end
  object P26572: TPanel
  end
  object P26573: TPanel
  end
  object P26574: TPanel
  end
  object P26575: TPanel
  end
  object P26576: TPanel
  end
  object P26577: TPanel
  end
  object P26578: TPanel
  end
  object P26579: TPanel
  end
  object P26580: TPanel
  end
  object P26581: TPanel
  end
  object P26582: TPanel
  end
  object P26583: TPanel
  end
  object P26584: TPanel
  end
  object P26585: TPanel
  end
  object P26586: TPanel
  end
  object P26587: TPanel
  end
  object P26588: TPanel
  end
  object P26589: TPanel
  end
  object P26590: TPanel
  end
  object P26591: TPanel
  end
  object P26592: TPanel
  end
  object P26593: TPanel
  end
  object P26594: TPanel
  end
  object P26595: TPanel
  end
  object P26596: TPanel
  end
  object P26597: TPanel
  end
  object P26598: TPanel
  end
  object P26599: TPanel
  end
  object P26600: TPanel
  end
  object P26601: TPanel
  end
  object P26602: TPanel
  end
  object P26603: TPanel
  end
  object P26604: TPanel
  end
  object P26605: TPanel
  end
  object P26606: TPanel
  end
  object P26607: TPanel
  end
  object P26608: TPanel
  end
  object P26609: TPanel
  end
  object P26610: TPanel
  end
  object P26611: TPanel
  end
  object P26612: TPanel
  end
  object P26613: TPanel
  end
  object P26614: TPanel
  end
  object P26615: TPanel
  end
  object P26616: TPanel
  end
  object P26617: TPanel
  end
  object P26618: TPanel
  end
  object P26619: TPanel
  end
  object P26620: TPanel
  end
  object P26621: TPanel
  end
  object P26622: TPanel
  end
  object P26623: TPanel
  end
  object P26624: TPanel
  end
  object P26625: TPanel
  end
  object P26626: TPanel
  end
  object P26627: TPanel
  end
  object P26628: TPanel
  end
  object P26629: TPanel
  end
  object P26630: TPanel
  end
  object P26631: TPanel
  end
  object P26632: TPanel
  end
  object P26633: TPanel
  end
  object P26634: TPanel
  end
  object P26635: TPanel
  end
  object P26636: TPanel
  end
  object P26637: TPanel
  end
  object P26638: TPanel
  end
  object P26639: TPanel
  end
  object P26640: TPanel
  end
  object P26641: TPanel
  end
  object P26642: TPanel
  end
  object P26643: TPanel
  end
  object P26644: TPanel
  end
  object P26645: TPanel
  end
  object P26646: TPanel
  end
  object P26647: TPanel
  end
  object P26648: TPanel
  end
  object P26649: TPanel
  end
  object P26650: TPanel
  end
  object P26651: TPanel
  end
  object P26652: TPanel
  end
  object P26653: TPanel
  end
  object P26654: TPanel
  end
  object P26655: TPanel
  end
  object P26656: TPanel
  end
  object P26657: TPanel
  end
  object P26658: TPanel
  end
  object P26659: TPanel
  end
  object P26660: TPanel
  end
  object P26661: TPanel
  end
  object P26662: TPanel
  end
  object P26663: TPanel
  end
  object P26664: TPanel
  end
  object P26665: TPanel
  end
  object P26666: TPanel
  end
  object P26667: TPanel
  end
  object P26668: TPanel
  end
  object P26669: TPanel
  end
  object P26670: TPanel
  end
  object P26671: TPanel
  end
  object P26672: TPanel
  end
  object P26673: TPanel
  end
  object P26674: TPanel
  end
  object P26675: TPanel
  end
  object P26676: TPanel
  end
  object P26677: TPanel
  end
  object P26678: TPanel
  end
  object P26679: TPanel
  end
  object P26680: TPanel
  end
  object P26681: TPanel
  end
  object P26682: TPanel
  end
  object P26683: TPanel
  end
  object P26684: TPanel
  end
  object P26685: TPanel
  end
  object P26686: TPanel
  end
  object P26687: TPanel
  end
  object P26688: TPanel
  end
  object P26689: TPanel
  end
  object P26690: TPanel
  end
  object P26691: TPanel
  end
  object P26692: TPanel
  end
  object P26693: TPanel
  end
  object P26694: TPanel
  end
  object P26695: TPanel
  end
  object P26696: TPanel
  end
  object P26697: TPanel
  end
  object P26698: TPanel
  end
  object P26699: TPanel
  end
  object P26700: TPanel
  end
  object P26701: TPanel
  end
  object P26702: TPanel
  end
  object P26703: TPanel
  end
  object P26704: TPanel
  end
  object P26705: TPanel
  end
  object P26706: TPanel
  end
  object P26707: TPanel
  end
  object P26708: TPanel
  end
  object P26709: TPanel
  end
  object P26710: TPanel
  end
  object P26711: TPanel
  end
  object P26712: TPanel
  end
  object P26713: TPanel
  end
  object P26714: TPanel
  end
  object P26715: TPanel
  end
  object P26716: TPanel
  end
  object P26717: TPanel
  end
  object P26718: TPanel
  end
  object P26719: TPanel
  end
  object P26720: TPanel
  end
  object P26721: TPanel
  end
  object P26722: TPanel
  end
  object P26723: TPanel
  end
  object P26724: TPanel
  end
  object P26725: TPanel
  end
  object P26726: TPanel
  end
  object P26727: TPanel
  end
  object P26728: TPanel
  end
  object P26729: TPanel
  end
  object P26730: TPanel
  end
  object P26731: TPanel
  end
  object P26732: TPanel
  end
  object P26733: TPanel
  end
  object P26734: TPanel
  end
  object P26735: TPanel
  end
  object P26736: TPanel
  end
  object P26737: TPanel
  end
  object P26738: TPanel
  end
  object P26739: TPanel
  end
  object P26740: TPanel
  end
  object P26741: TPanel
  end
  object P26742: TPanel
  end
  object P26743: TPanel
  end
  object P26744: TPanel
  end
  object P26745: TPanel
  end
  object P26746: TPanel
  end
  object P26747: TPanel
  end
  object P26748: TPanel
  end
  object P26749: TPanel
  end
  object P26750: TPanel
  end
  object P26751: TPanel
  end
  object P26752: TPanel
  end
  object P26753: TPanel
  end
  object P26754: TPanel
  end
  object P26755: TPanel
  end
  object P26756: TPanel
  end
  object P26757: TPanel
  end
  object P26758: TPanel
  end
  object P26759: TPanel
  end
  object P26760: TPanel
  end
  object P26761: TPanel
  end
  object P26762: TPanel
  end
  object P26763: TPanel
  end
  object P26764: TPanel
  end
  object P26765: TPanel
  end
  object P26766: TPanel
  end
  object P26767: TPanel
  end
  object P26768: TPanel
  end
  object P26769: TPanel
  end
  object P26770: TPanel
  end
  object P26771: TPanel
  end
  object P26772: TPanel
  end
  object P26773: TPanel
  end
  object P26774: TPanel
  end
  object P26775: TPanel
  end
  object P26776: TPanel
  end
  object P26777: TPanel
  end
  object P26778: TPanel
  end
  object P26779: TPanel
  end
  object P26780: TPanel
  end
  object P26781: TPanel
  end
  object P26782: TPanel
  end
  object P26783: TPanel
  end
  object P26784: TPanel
  end
  object P26785: TPanel
  end
  object P26786: TPanel
  end
  object P26787: TPanel
  end
  object P26788: TPanel
  end
  object P26789: TPanel
  end
  object P26790: TPanel
  end
  object P26791: TPanel
  end
  object P26792: TPanel
  end
  object P26793: TPanel
  end
  object P26794: TPanel
  end
  object P26795: TPanel
  end
  object P26796: TPanel
  end
  object P26797: TPanel
  end
  object P26798: TPanel
  end
  object P26799: TPanel
  end
  object P26800: TPanel
  end
  object P26801: TPanel
  end
  object P26802: TPanel
  end
  object P26803: TPanel
  end
  object P26804: TPanel
  end
  object P26805: TPanel
  end
  object P26806: TPanel
  end
  object P26807: TPanel
  end
  object P26808: TPanel
  end
  object P26809: TPanel
  end
  object P26810: TPanel
  end
  object P26811: TPanel
  end
  object P26812: TPanel
  end
  object P26813: TPanel
  end
  object P26814: TPanel
  end
  object P26815: TPanel
  end
  object P26816: TPanel
  end
  object P26817: TPanel
  end
  object P26818: TPanel
  end
  object P26819: TPanel
  end
  object P26820: TPanel
  end
  object P26821: TPanel
  end
  object P26822: TPanel
  end
  object P26823: TPanel
  end
  object P26824: TPanel
  end
  object P26825: TPanel
  end
  object P26826: TPanel
  end
  object P26827: TPanel
  end
  object P26828: TPanel
  end
  object P26829: TPanel
  end
  object P26830: TPanel
  end
  object P26831: TPanel
  end
  object P26832: TPanel
  end
  object P26833: TPanel
  end
  object P26834: TPanel
  end
  object P26835: TPanel
  end
  object P26836: TPanel
  end
  object P26837: TPanel
  end
  object P26838: TPanel
  end
  object P26839: TPanel
  end
  object P26840: TPanel
  end
  object P26841: TPanel
  end
  object P26842: TPanel
  end
  object P26843: TPanel
  end
  object P26844: TPanel
  end
  object P26845: TPanel
  end
  object P26846: TPanel
  end
  object P26847: TPanel
  end
  object P26848: TPanel
  end
  object P26849: TPanel
  end
  object P26850: TPanel
  end
  object P26851: TPanel
  end
  object P26852: TPanel
  end
  object P26853: TPanel
  end
  object P26854: TPanel
  end
  object P26855: TPanel
  end
  object P26856: TPanel
  end
  object P26857: TPanel
  end
  object P26858: TPanel
  end
  object P26859: TPanel
  end
  object P26860: TPanel
  end
  object P26861: TPanel
  end
  object P26862: TPanel
  end
  object P26863: TPanel
  end
  object P26864: TPanel
  end
  object P26865: TPanel
  end
  object P26866: TPanel
  end
  object P26867: TPanel
  end
  object P26868: TPanel
  end
  object P26869: TPanel
  end
  object P26870: TPanel
  end
  object P26871: TPanel
  end
  object P26872: TPanel
  end
  object P26873: TPanel
  end
  object P26874: TPanel
  end
  object P26875: TPanel
  end
  object P26876: TPanel
  end
  object P26877: TPanel
  end
  object P26878: TPanel
  end
  object P26879: TPanel
  end
  object P26880: TPanel
  end
  object P26881: TPanel
  end
  object P26882: TPanel
  end
  object P26883: TPanel
  end
  object P26884: TPanel
  end
  object P26885: TPanel
  end
  object P26886: TPanel
  end
  object P26887: TPanel
  end
  object P26888: TPanel
  end
  object P26889: TPanel
  end
  object P26890: TPanel
  end
  object P26891: TPanel
  end
  object P26892: TPanel
  end
  object P26893: TPanel
  end
  object P26894: TPanel
  end
  object P26895: TPanel
  end
  object P26896: TPanel
  end
  object P26897: TPanel
  end
  object P26898: TPanel
  end
  object P26899: TPanel
  end
  object P26900: TPanel
  end
  object P26901: TPanel
  end
  object P26902: TPanel
  end
  object P26903: TPanel
  end
  object P26904: TPanel
  end
  object P26905: TPanel
  end
  object P26906: TPanel
  end
  object P26907: TPanel
  end
  object P26908: TPanel
  end
  object P26909: TPanel
  end
  object P26910: TPanel
  end
  object P26911: TPanel
  end
  object P26912: TPanel
  end
  object P26913: TPanel
  end
  object P26914: TPanel
  end
  object P26915: TPanel
  end
  object P26916: TPanel
  end
  object P26917: TPanel
  end
  object P26918: TPanel
  end
  object P26919: TPanel
  end
  object P26920: TPanel
  end
  object P26921: TPanel
  end
  object P26922: TPanel
  end
  object P26923: TPanel
  end
  object P26924: TPanel
  end
  object P26925: TPanel
  end
  object P26926: TPanel
  end
  object P26927: TPanel
  end
  object P26928: TPanel
  end
  object P26929: TPanel
  end
  object P26930: TPanel
  end
  object P26931: TPanel
  end
  object P26932: TPanel
  end
  object P26933: TPanel
  end
  object P26934: TPanel
  end
  object P26935: TPanel
  end
  object P26936: TPanel
  end
  object P26937: TPanel
  end
  object P26938: TPanel
  end
  object P26939: TPanel
  end
  object P26940: TPanel
  end
  object P26941: TPanel
  end
  object P26942: TPanel
  end
  object P26943: TPanel
  end
  object P26944: TPanel
  end
  object P26945: TPanel
  end
  object P26946: TPanel
  end
  object P26947: TPanel
  end
  object P26948: TPanel
  end
  object P26949: TPanel
  end
  object P26950: TPanel
  end
  object P26951: TPanel
  end
  object P26952: TPanel
  end
  object P26953: TPanel
  end
  object P26954: TPanel
  end
  object P26955: TPanel
  end
  object P26956: TPanel
  end
  object P26957: TPanel
  end
  object P26958: TPanel
  end
  object P26959: TPanel
  end
  object P26960: TPanel
  end
  object P26961: TPanel
  end
  object P26962: TPanel
  end
  object P26963: TPanel
  end
  object P26964: TPanel
  end
  object P26965: TPanel
  end
  object P26966: TPanel
  end
  object P26967: TPanel
  end
  object P26968: TPanel
  end
  object P26969: TPanel
  end
  object P26970: TPanel
  end
  object P26971: TPanel
  end
  object P26972: TPanel
  end
  object P26973: TPanel
  end
  object P26974: TPanel
  end
  object P26975: TPanel
  end
  object P26976: TPanel
  end
  object P26977: TPanel
  end
  object P26978: TPanel
  end
  object P26979: TPanel
  end
  object P26980: TPanel
  end
  object P26981: TPanel
  end
  object P26982: TPanel
  end
  object P26983: TPanel
  end
  object P26984: TPanel
  end
  object P26985: TPanel
  end
  object P26986: TPanel
  end
  object P26987: TPanel
  end
  object P26988: TPanel
  end
  object P26989: TPanel
  end
  object P26990: TPanel
  end
  object P26991: TPanel
  end
  object P26992: TPanel
  end
  object P26993: TPanel
  end
  object P26994: TPanel
  end
  object P26995: TPanel
  end
  object P26996: TPanel
  end
  object P26997: TPanel
  end
  object P26998: TPanel
  end
  object P26999: TPanel
  end
  object P27000: TPanel
  end
  object P27001: TPanel
  end
  object P27002: TPanel
  end
  object P27003: TPanel
  end
  object P27004: TPanel
  end
  object P27005: TPanel
  end
  object P27006: TPanel
  end
  object P27007: TPanel
  end
  object P27008: TPanel
  end
  object P27009: TPanel
  end
  object P27010: TPanel
  end
  object P27011: TPanel
  end
  object P27012: TPanel
  end
  object P27013: TPanel
  end
  object P27014: TPanel
  end
  object P27015: TPanel
  end
  object P27016: TPanel
  end
  object P27017: TPanel
  end
  object P27018: TPanel
  end
  object P27019: TPanel
  end
  object P27020: TPanel
  end
  object P27021: TPanel
  end
  object P27022: TPanel
  end
  object P27023: TPanel
  end
  object P27024: TPanel
  end
  object P27025: TPanel
  end
  object P27026: TPanel
  end
  object P27027: TPanel
  end
  object P27028: TPanel
  end
  object P27029: TPanel
  end
  object P27030: TPanel
  end
  object P27031: TPanel
  end
  object P27032: TPanel
  end
  object P27033: TPanel
  end
  object P27034: TPanel
  end
  object P27035: TPanel
  end
  object P27036: TPanel
  end
  object P27037: TPanel
  end
  object P27038: TPanel
  end
  object P27039: TPanel
  end
  object P27040: TPanel
  end
  object P27041: TPanel
  end
  object P27042: TPanel
  end
  object P27043: TPanel
  end
  object P27044: TPanel
  end
  object P27045: TPanel
  end
  object P27046: TPanel
  end
  object P27047: TPanel
  end
  object P27048: TPanel
  end
  object P27049: TPanel
  end
  object P27050: TPanel
  end
  object P27051: TPanel
  end
  object P27052: TPanel
  end
  object P27053: TPanel
  end
  object P27054: TPanel
  end
  object P27055: TPanel
  end
  object P27056: TPanel
  end
  object P27057: TPanel
  end
  object P27058: TPanel
  end
  object P27059: TPanel
  end
  object P27060: TPanel
  end
  object P27061: TPanel
  end
  object P27062: TPanel
  end
  object P27063: TPanel
  end
  object P27064: TPanel
  end
  object P27065: TPanel
  end
  object P27066: TPanel
  end
  object P27067: TPanel
  end
  object P27068: TPanel
  end
  object P27069: TPanel
  end
  object P27070: TPanel
  end
  object P27071: TPanel
  end
  object P27072: TPanel
  end
  object P27073: TPanel
  end
  object P27074: TPanel
  end
  object P27075: TPanel
  end
  object P27076: TPanel
  end
  object P27077: TPanel
  end
  object P27078: TPanel
  end
  object P27079: TPanel
  end
  object P27080: TPanel
  end
  object P27081: TPanel
  end
  object P27082: TPanel
  end
  object P27083: TPanel
  end
  object P27084: TPanel
  end
  object P27085: TPanel
  end
  object P27086: TPanel
  end
  object P27087: TPanel
  end
  object P27088: TPanel
  end
  object P27089: TPanel
  end
  object P27090: TPanel
  end
  object P27091: TPanel
  end
  object P27092: TPanel
  end
  object P27093: TPanel
  end
  object P27094: TPanel
  end
  object P27095: TPanel
  end
  object P27096: TPanel
  end
  object P27097: TPanel
  end
  object P27098: TPanel
  end
  object P27099: TPanel
  end
  object P27100: TPanel
  end
  object P27101: TPanel
  end
  object P27102: TPanel
  end
  object P27103: TPanel
  end
  object P27104: TPanel
  end
  object P27105: TPanel
  end
  object P27106: TPanel
  end
  object P27107: TPanel
  end
  object P27108: TPanel
  end
  object P27109: TPanel
  end
  object P27110: TPanel
  end
  object P27111: TPanel
  end
  object P27112: TPanel
  end
  object P27113: TPanel
  end
  object P27114: TPanel
  end
  object P27115: TPanel
  end
  object P27116: TPanel
  end
  object P27117: TPanel
  end
  object P27118: TPanel
  end
  object P27119: TPanel
  end
  object P27120: TPanel
  end
  object P27121: TPanel
  end
  object P27122: TPanel
  end
  object P27123: TPanel
  end
  object P27124: TPanel
  end
  object P27125: TPanel
  end
  object P27126: TPanel
  end
  object P27127: TPanel
  end
  object P27128: TPanel
  end
  object P27129: TPanel
  end
  object P27130: TPanel
  end
  object P27131: TPanel
  end
  object P27132: TPanel
  end
  object P27133: TPanel
  end
  object P27134: TPanel
  end
  object P27135: TPanel
  end
  object P27136: TPanel
  end
  object P27137: TPanel
  end
  object P27138: TPanel
  end
  object P27139: TPanel
  end
  object P27140: TPanel
  end
  object P27141: TPanel
  end
  object P27142: TPanel
  end
  object P27143: TPanel
  end
  object P27144: TPanel
  end
  object P27145: TPanel
  end
  object P27146: TPanel
  end
  object P27147: TPanel
  end
  object P27148: TPanel
  end
  object P27149: TPanel
  end
  object P27150: TPanel
  end
  object P27151: TPanel
  end
  object P27152: TPanel
  end
  object P27153: TPanel
  end
  object P27154: TPanel
  end
  object P27155: TPanel
  end
  object P27156: TPanel
  end
  object P27157: TPanel
  end
  object P27158: TPanel
  end
  object P27159: TPanel
  end
  object P27160: TPanel
  end
  object P27161: TPanel
  end
  object P27162: TPanel
  end
  object P27163: TPanel
  end
  object P27164: TPanel
  end
  object P27165: TPanel
  end
  object P27166: TPanel
  end
  object P27167: TPanel
  end
  object P27168: TPanel
  end
  object P27169: TPanel
  end
  object P27170: TPanel
  end
  object P27171: TPanel
  end
  object P27172: TPanel
  end
  object P27173: TPanel
  end
  object P27174: TPanel
  end
  object P27175: TPanel
  end
  object P27176: TPanel
  end
  object P27177: TPanel
  end
  object P27178: TPanel
  end
  object P27179: TPanel
  end
  object P27180: TPanel
  end
  object P27181: TPanel
  end
  object P27182: TPanel
  end
  object P27183: TPanel
  end
  object P27184: TPanel
  end
  object P27185: TPanel
  end
  object P27186: TPanel
  end
  object P27187: TPanel
  end
  object P27188: TPanel
  end
  object P27189: TPanel
  end
  object P27190: TPanel
  end
  object P27191: TPanel
  end
  object P27192: TPanel
  end
  object P27193: TPanel
  end
  object P27194: TPanel
  end
  object P27195: TPanel
  end
  object P27196: TPanel
  end
  object P27197: TPanel
  end
  object P27198: TPanel
  end
  object P27199: TPanel
  end
  object P27200: TPanel
  end
  object P27201: TPanel
  end
  object P27202: TPanel
  end
  object P27203: TPanel
  end
  object P27204: TPanel
  end
  object P27205: TPanel
  end
  object P27206: TPanel
  end
  object P27207: TPanel
  end
  object P27208: TPanel
  end
  object P27209: TPanel
  end
  object P27210: TPanel
  end
  object P27211: TPanel
  end
  object P27212: TPanel
  end
  object P27213: TPanel
  end
  object P27214: TPanel
  end
  object P27215: TPanel
  end
  object P27216: TPanel
  end
  object P27217: TPanel
  end
  object P27218: TPanel
  end
  object P27219: TPanel
  end
  object P27220: TPanel
  end
  object P27221: TPanel
  end
  object P27222: TPanel
  end
  object P27223: TPanel
  end
  object P27224: TPanel
  end
  object P27225: TPanel
  end
  object P27226: TPanel
  end
  object P27227: TPanel
  end
  object P27228: TPanel
  end
  object P27229: TPanel
  end
  object P27230: TPanel
  end
  object P27231: TPanel
  end
  object P27232: TPanel
  end
  object P27233: TPanel
  end
  object P27234: TPanel
  end
  object P27235: TPanel
  end
  object P27236: TPanel
  end
  object P27237: TPanel
  end
  object P27238: TPanel
  end
  object P27239: TPanel
  end
  object P27240: TPanel
  end
  object P27241: TPanel
  end
  object P27242: TPanel
  end
  object P27243: TPanel
  end
  object P27244: TPanel
  end
  object P27245: TPanel
  end
  object P27246: TPanel
  end
  object P27247: TPanel
  end
  object P27248: TPanel
  end
  object P27249: TPanel
  end
  object P27250: TPanel
  end
  object P27251: TPanel
  end
  object P27252: TPanel
  end
  object P27253: TPanel
  end
  object P27254: TPanel
  end
  object P27255: TPanel
  end
  object P27256: TPanel
  end
  object P27257: TPanel
  end
  object P27258: TPanel
  end
  object P27259: TPanel
  end
  object P27260: TPanel
  end
  object P27261: TPanel
  end
  object P27262: TPanel
  end
  object P27263: TPanel
  end
  object P27264: TPanel
  end
  object P27265: TPanel
  end
  object P27266: TPanel
  end
  object P27267: TPanel
  end
  object P27268: TPanel
  end
  object P27269: TPanel
  end
  object P27270: TPanel
  end
  object P27271: TPanel
  end
  object P27272: TPanel
  end
  object P27273: TPanel
  end
  object P27274: TPanel
  end
  object P27275: TPanel
  end
  object P27276: TPanel
  end
  object P27277: TPanel
  end
  object P27278: TPanel
  end
  object P27279: TPanel
  end
  object P27280: TPanel
  end
  object P27281: TPanel
  end
  object P27282: TPanel
  end
  object P27283: TPanel
  end
  object P27284: TPanel
  end
  object P27285: TPanel
  end
  object P27286: TPanel
  end
  object P27287: TPanel
  end
  object P27288: TPanel
  end
  object P27289: TPanel
  end
  object P27290: TPanel
  end
  object P27291: TPanel
  end
  object P27292: TPanel
  end
  object P27293: TPanel
  end
  object P27294: TPanel
  end
  object P27295: TPanel
  end
  object P27296: TPanel
  end
  object P27297: TPanel
  end
  object P27298: TPanel
  end
  object P27299: TPanel
  end
  object P27300: TPanel
  end
  object P27301: TPanel
  end
  object P27302: TPanel
  end
  object P27303: TPanel
  end
  object P27304: TPanel
  end
  object P27305: TPanel
  end
  object P27306: TPanel
  end
  object P27307: TPanel
  end
  object P27308: TPanel
  end
  object P27309: TPanel
  end
  object P27310: TPanel
  end
  object P27311: TPanel
  end
  object P27312: TPanel
  end
  object P27313: TPanel
  end
  object P27314: TPanel
  end
  object P27315: TPanel
  end
  object P27316: TPanel
  end
  object P27317: TPanel
  end
  object P27318: TPanel
  end
  object P27319: TPanel
  end
  object P27320: TPanel
  end
  object P27321: TPanel
  end
  object P27322: TPanel
  end
  object P27323: TPanel
  end
  object P27324: TPanel
  end
  object P27325: TPanel
  end
  object P27326: TPanel
  end
  object P27327: TPanel
  end
  object P27328: TPanel
  end
  object P27329: TPanel
  end
  object P27330: TPanel
  end
  object P27331: TPanel
  end
  object P27332: TPanel
  end
  object P27333: TPanel
  end
  object P27334: TPanel
  end
  object P27335: TPanel
  end
  object P27336: TPanel
  end
  object P27337: TPanel
  end
  object P27338: TPanel
  end
  object P27339: TPanel
  end
  object P27340: TPanel
  end
  object P27341: TPanel
  end
  object P27342: TPanel
  end
  object P27343: TPanel
  end
  object P27344: TPanel
  end
  object P27345: TPanel
  end
  object P27346: TPanel
  end
  object P27347: TPanel
  end
  object P27348: TPanel
  end
  object P27349: TPanel
  end
  object P27350: TPanel
  end
  object P27351: TPanel
  end
  object P27352: TPanel
  end
  object P27353: TPanel
  end
  object P27354: TPanel
  end
  object P27355: TPanel
  end
  object P27356: TPanel
  end
  object P27357: TPanel
  end
  object P27358: TPanel
  end
  object P27359: TPanel
  end
  object P27360: TPanel
  end
  object P27361: TPanel
  end
  object P27362: TPanel
  end
  object P27363: TPanel
  end
  object P27364: TPanel
  end
  object P27365: TPanel
  end
  object P27366: TPanel
  end
  object P27367: TPanel
  end
  object P27368: TPanel
  end
  object P27369: TPanel
  end
  object P27370: TPanel
  end
  object P27371: TPanel
  end
  object P27372: TPanel
  end
  object P27373: TPanel
  end
  object P27374: TPanel
  end
  object P27375: TPanel
  end
  object P27376: TPanel
  end
  object P27377: TPanel
  end
  object P27378: TPanel
  end
  object P27379: TPanel
  end
  object P27380: TPanel
  end
  object P27381: TPanel
  end
  object P27382: TPanel
  end
  object P27383: TPanel
  end
  object P27384: TPanel
  end
  object P27385: TPanel
  end
  object P27386: TPanel
  end
  object P27387: TPanel
  end
  object P27388: TPanel
  end
  object P27389: TPanel
  end
  object P27390: TPanel
  end
  object P27391: TPanel
  end
  object P27392: TPanel
  end
  object P27393: TPanel
  end
  object P27394: TPanel
  end
  object P27395: TPanel
  end
  object P27396: TPanel
  end
  object P27397: TPanel
  end
  object P27398: TPanel
  end
  object P27399: TPanel
  end
  object P27400: TPanel
  end
  object P27401: TPanel
  end
  object P27402: TPanel
  end
  object P27403: TPanel
  end
  object P27404: TPanel
  end
  object P27405: TPanel
  end
  object P27406: TPanel
  end
  object P27407: TPanel
  end
  object P27408: TPanel
  end
  object P27409: TPanel
  end
  object P27410: TPanel
  end
  object P27411: TPanel
  end
  object P27412: TPanel
  end
  object P27413: TPanel
  end
  object P27414: TPanel
  end
  object P27415: TPanel
  end
  object P27416: TPanel
  end
  object P27417: TPanel
  end
  object P27418: TPanel
  end
  object P27419: TPanel
  end
  object P27420: TPanel
  end
  object P27421: TPanel
  end
  object P27422: TPanel
  end
  object P27423: TPanel
  end
  object P27424: TPanel
  end
  object P27425: TPanel
  end
  object P27426: TPanel
  end
  object P27427: TPanel
  end
  object P27428: TPanel
  end
  object P27429: TPanel
  end
  object P27430: TPanel
  end
  object P27431: TPanel
  end
  object P27432: TPanel
  end
  object P27433: TPanel
  end
  object P27434: TPanel
  end
  object P27435: TPanel
  end
  object P27436: TPanel
  end
  object P27437: TPanel
  end
  object P27438: TPanel
  end
  object P27439: TPanel
  end
  object P27440: TPanel
  end
  object P27441: TPanel
  end
  object P27442: TPanel
  end
  object P27443: TPanel
  end
  object P27444: TPanel
  end
  object P27445: TPanel
  end
  object P27446: TPanel
  end
  object P27447: TPanel
  end
  object P27448: TPanel
  end
  object P27449: TPanel
  end
  object P27450: TPanel
  end
  object P27451: TPanel
  end
  object P27452: TPanel
  end
  object P27453: TPanel
  end
  object P27454: TPanel
  end
  object P27455: TPanel
  end
  object P27456: TPanel
  end
  object P27457: TPanel
  end
  object P27458: TPanel
  end
  object P27459: TPanel
  end
  object P27460: TPanel
  end
  object P27461: TPanel
  end
  object P27462: TPanel
  end
  object P27463: TPanel
  end
  object P27464: TPanel
  end
  object P27465: TPanel
  end
  object P27466: TPanel
  end
  object P27467: TPanel
  end
  object P27468: TPanel
  end
  object P27469: TPanel
  end
  object P27470: TPanel
  end
  object P27471: TPanel
  end
  object P27472: TPanel
  end
  object P27473: TPanel
  end
  object P27474: TPanel
  end
  object P27475: TPanel
  end
  object P27476: TPanel
  end
  object P27477: TPanel
  end
  object P27478: TPanel
  end
  object P27479: TPanel
  end
  object P27480: TPanel
  end
  object P27481: TPanel
  end
  object P27482: TPanel
  end
  object P27483: TPanel
  end
  object P27484: TPanel
  end
  object P27485: TPanel
  end
  object P27486: TPanel
  end
  object P27487: TPanel
  end
  object P27488: TPanel
  end
  object P27489: TPanel
  end
  object P27490: TPanel
  end
  object P27491: TPanel
  end
  object P27492: TPanel
  end
  object P27493: TPanel
  end
  object P27494: TPanel
  end
  object P27495: TPanel
  end
  object P27496: TPanel
  end
  object P27497: TPanel
  end
  object P27498: TPanel
  end
  object P27499: TPanel
  end
  object P27500: TPanel
  end
  object P27501: TPanel
  end
  object P27502: TPanel
  end
  object P27503: TPanel
  end
  object P27504: TPanel
  end
  object P27505: TPanel
  end
  object P27506: TPanel
  end
  object P27507: TPanel
  end
  object P27508: TPanel
  end
  object P27509: TPanel
  end
  object P27510: TPanel
  end
  object P27511: TPanel
  end
  object P27512: TPanel
  end
  object P27513: TPanel
  end
  object P27514: TPanel
  end
  object P27515: TPanel
  end
  object P27516: TPanel
  end
  object P27517: TPanel
  end
  object P27518: TPanel
  end
  object P27519: TPanel
  end
  object P27520: TPanel
  end
  object P27521: TPanel
  end
  object P27522: TPanel
  end
  object P27523: TPanel
  end
  object P27524: TPanel
  end
  object P27525: TPanel
  end
  object P27526: TPanel
  end
  object P27527: TPanel
  end
  object P27528: TPanel
  end
  object P27529: TPanel
  end
  object P27530: TPanel
  end
  object P27531: TPanel
  end
  object P27532: TPanel
  end
  object P27533: TPanel
  end
  object P27534: TPanel
  end
  object P27535: TPanel
  end
  object P27536: TPanel
  end
  object P27537: TPanel
  end
  object P27538: TPanel
  end
  object P27539: TPanel
  end
  object P27540: TPanel
  end
  object P27541: TPanel
  end
  object P27542: TPanel
  end
  object P27543: TPanel
  end
  object P27544: TPanel
  end
  object P27545: TPanel
  end
  object P27546: TPanel
  end
  object P27547: TPanel
  end
  object P27548: TPanel
  end
  object P27549: TPanel
  end
  object P27550: TPanel
  end
  object P27551: TPanel
  end
  object P27552: TPanel
  end
  object P27553: TPanel
  end
  object P27554: TPanel
  end
  object P27555: TPanel
  end
  object P27556: TPanel
  end
  object P27557: TPanel
  end
  object P27558: TPanel
  end
  object P27559: TPanel
  end
  object P27560: TPanel
  end
  object P27561: TPanel
  end
  object P27562: TPanel
  end
  object P27563: TPanel
  end
  object P27564: TPanel
  end
  object P27565: TPanel
  end
  object P27566: TPanel
  end
  object P27567: TPanel
  end
  object P27568: TPanel
  end
  object P27569: TPanel
  end
  object P27570: TPanel
  end
  object P27571: TPanel
  end
  object P27572: TPanel
  end
  object P27573: TPanel
  end
  object P27574: TPanel
  end
  object P27575: TPanel
  end
  object P27576: TPanel
  end
  object P27577: TPanel
  end
  object P27578: TPanel
  end
  object P27579: TPanel
  end
  object P27580: TPanel
  end
  object P27581: TPanel
  end
  object P27582: TPanel
  end
  object P27583: TPanel
  end
  object P27584: TPanel
  end
  object P27585: TPanel
  end
  object P27586: TPanel
  end
  object P27587: TPanel
  end
  object P27588: TPanel
  end
  object P27589: TPanel
  end
  object P27590: TPanel
  end
  object P27591: TPanel
  end
  object P27592: TPanel
  end
  object P27593: TPanel
  end
  object P27594: TPanel
  end
  object P27595: TPanel
  end
  object P27596: TPanel
  end
  object P27597: TPanel
  end
  object P27598: TPanel
  end
  object P27599: TPanel
  end
  object P27600: TPanel
  end
  object P27601: TPanel
  end
  object P27602: TPanel
  end
  object P27603: TPanel
  end
  object P27604: TPanel
  end
  object P27605: TPanel
  end
  object P27606: TPanel
  end
  object P27607: TPanel
  end
  object P27608: TPanel
  end
  object P27609: TPanel
  end
  object P27610: TPanel
  end
  object P27611: TPanel
  end
  object P27612: TPanel
  end
  object P27613: TPanel
  end
  object P27614: TPanel
  end
  object P27615: TPanel
  end
  object P27616: TPanel
  end
  object P27617: TPanel
  end
  object P27618: TPanel
  end
  object P27619: TPanel
  end
  object P27620: TPanel
  end
  object P27621: TPanel
  end
  object P27622: TPanel
  end
  object P27623: TPanel
  end
  object P27624: TPanel
  end
  object P27625: TPanel
  end
  object P27626: TPanel
  end
  object P27627: TPanel
  end
  object P27628: TPanel
  end
  object P27629: TPanel
  end
  object P27630: TPanel
  end
  object P27631: TPanel
  end
  object P27632: TPanel
  end
  object P27633: TPanel
  end
  object P27634: TPanel
  end
  object P27635: TPanel
  end
  object P27636: TPanel
  end
  object P27637: TPanel
  end
  object P27638: TPanel
  end
  object P27639: TPanel
  end
  object P27640: TPanel
  end
  object P27641: TPanel
  end
  object P27642: TPanel
  end
  object P27643: TPanel
  end
  object P27644: TPanel
  end
  object P27645: TPanel
  end
  object P27646: TPanel
  end
  object P27647: TPanel
  end
  object P27648: TPanel
  end
  object P27649: TPanel
  end
  object P27650: TPanel
  end
  object P27651: TPanel
  end
  object P27652: TPanel
  end
  object P27653: TPanel
  end
  object P27654: TPanel
  end
  object P27655: TPanel
  end
  object P27656: TPanel
  end
  object P27657: TPanel
  end
  object P27658: TPanel
  end
  object P27659: TPanel
  end
  object P27660: TPanel
  end
  object P27661: TPanel
  end
  object P27662: TPanel
  end
  object P27663: TPanel
  end
  object P27664: TPanel
  end
  object P27665: TPanel
  end
  object P27666: TPanel
  end
  object P27667: TPanel
  end
  object P27668: TPanel
  end
  object P27669: TPanel
  end
  object P27670: TPanel
  end
  object P27671: TPanel
  end
  object P27672: TPanel
  end
  object P27673: TPanel
  end
  object P27674: TPanel
  end
  object P27675: TPanel
  end
  object P27676: TPanel
  end
  object P27677: TPanel
  end
  object P27678: TPanel
  end
  object P27679: TPanel
  end
  object P27680: TPanel
  end
  object P27681: TPanel
  end
  object P27682: TPanel
  end
  object P27683: TPanel
  end
  object P27684: TPanel
  end
  object P27685: TPanel
  end
  object P27686: TPanel
  end
  object P27687: TPanel
  end
  object P27688: TPanel
  end
  object P27689: TPanel
  end
  object P27690: TPanel
  end
  object P27691: TPanel
  end
  object P27692: TPanel
  end
  object P27693: TPanel
  end
  object P27694: TPanel
  end
  object P27695: TPanel
  end
  object P27696: TPanel
  end
  object P27697: TPanel
  end
  object P27698: TPanel
  end
  object P27699: TPanel
  end
  object P27700: TPanel
  end
  object P27701: TPanel
  end
  object P27702: TPanel
  end
  object P27703: TPanel
  end
  object P27704: TPanel
  end
  object P27705: TPanel
  end
  object P27706: TPanel
  end
  object P27707: TPanel
  end
  object P27708: TPanel
  end
  object P27709: TPanel
  end
  object P27710: TPanel
  end
  object P27711: TPanel
  end
  object P27712: TPanel
  end
  object P27713: TPanel
  end
  object P27714: TPanel
  end
  object P27715: TPanel
  end
  object P27716: TPanel
  end
  object P27717: TPanel
  end
  object P27718: TPanel
  end
  object P27719: TPanel
  end
  object P27720: TPanel
  end
  object P27721: TPanel
  end
  object P27722: TPanel
  end
  object P27723: TPanel
  end
  object P27724: TPanel
  end
  object P27725: TPanel
  end
  object P27726: TPanel
  end
  object P27727: TPanel
  end
  object P27728: TPanel
  end
  object P27729: TPanel
  end
  object P27730: TPanel
  end
  object P27731: TPanel
  end
  object P27732: TPanel
  end
  object P27733: TPanel
  end
  object P27734: TPanel
  end
  object P27735: TPanel
  end
  object P27736: TPanel
  end
  object P27737: TPanel
  end
  object P27738: TPanel
  end
  object P27739: TPanel
  end
  object P27740: TPanel
  end
  object P27741: TPanel
  end
  object P27742: TPanel
  end
  object P27743: TPanel
  end
  object P27744: TPanel
  end
  object P27745: TPanel
  end
  object P27746: TPanel
  end
  object P27747: TPanel
  end
  object P27748: TPanel
  end
  object P27749: TPanel
  end
  object P27750: TPanel
  end
  object P27751: TPanel
  end
  object P27752: TPanel
  end
  object P27753: TPanel
  end
  object P27754: TPanel
  end
  object P27755: TPanel
  end
  object P27756: TPanel
  end
  object P27757: TPanel
  end
  object P27758: TPanel
  end
  object P27759: TPanel
  end
  object P27760: TPanel
  end
  object P27761: TPanel
  end
  object P27762: TPanel
  end
  object P27763: TPanel
  end
  object P27764: TPanel
  end
  object P27765: TPanel
  end
  object P27766: TPanel
  end
  object P27767: TPanel
  end
  object P27768: TPanel
  end
  object P27769: TPanel
  end
  object P27770: TPanel
  end
  object P27771: TPanel
  end
  object P27772: TPanel
  end
  object P27773: TPanel
  end
  object P27774: TPanel
  end
  object P27775: TPanel
  end
  object P27776: TPanel
  end
  object P27777: TPanel
  end
  object P27778: TPanel
  end
  object P27779: TPanel
  end
  object P27780: TPanel
  end
  object P27781: TPanel
  end
  object P27782: TPanel
  end
  object P27783: TPanel
  end
  object P27784: TPanel
  end
  object P27785: TPanel
  end
  object P27786: TPanel
  end
  object P27787: TPanel
  end
  object P27788: TPanel
  end
  object P27789: TPanel
  end
  object P27790: TPanel
  end
  object P27791: TPanel
  end
  object P27792: TPanel
  end
  object P27793: TPanel
  end
  object P27794: TPanel
  end
  object P27795: TPanel
  end
  object P27796: TPanel
  end
  object P27797: TPanel
  end
  object P27798: TPanel
  end
  object P27799: TPanel
  end
  object P27800: TPanel
  end
  object P27801: TPanel
  end
  object P27802: TPanel
  end
  object P27803: TPanel
  end
  object P27804: TPanel
  end
  object P27805: TPanel
  end
  object P27806: TPanel
  end
  object P27807: TPanel
  end
  object P27808: TPanel
  end
  object P27809: TPanel
  end
  object P27810: TPanel
  end
  object P27811: TPanel
  end
  object P27812: TPanel
  end
  object P27813: TPanel
  end
  object P27814: TPanel
  end
  object P27815: TPanel
  end
  object P27816: TPanel
  end
  object P27817: TPanel
  end
  object P27818: TPanel
  end
  object P27819: TPanel
  end
  object P27820: TPanel
  end
  object P27821: TPanel
  end
  object P27822: TPanel
  end
  object P27823: TPanel
  end
  object P27824: TPanel
  end
  object P27825: TPanel
  end
  object P27826: TPanel
  end
  object P27827: TPanel
  end
  object P27828: TPanel
  end
  object P27829: TPanel
  end
  object P27830: TPanel
  end
  object P27831: TPanel
  end
  object P27832: TPanel
  end
  object P27833: TPanel
  end
  object P27834: TPanel
  end
  object P27835: TPanel
  end
  object P27836: TPanel
  end
  object P27837: TPanel
  end
  object P27838: TPanel
  end
  object P27839: TPanel
  end
  object P27840: TPanel
  end
  object P27841: TPanel
  end
  object P27842: TPanel
  end
  object P27843: TPanel
  end
  object P27844: TPanel
  end
  object P27845: TPanel
  end
  object P27846: TPanel
  end
  object P27847: TPanel
  end
  object P27848: TPanel
  end
  object P27849: TPanel
  end
  object P27850: TPanel
  end
  object P27851: TPanel
  end
  object P27852: TPanel
  end
  object P27853: TPanel
  end
  object P27854: TPanel
  end
  object P27855: TPanel
  end
  object P27856: TPanel
  end
  object P27857: TPanel
  end
  object P27858: TPanel
  end
  object P27859: TPanel
  end
  object P27860: TPanel
  end
  object P27861: TPanel
  end
  object P27862: TPanel
  end
  object P27863: TPanel
  end
  object P27864: TPanel
  end
  object P27865: TPanel
  end
  object P27866: TPanel
  end
  object P27867: TPanel
  end
  object P27868: TPanel
  end
  object P27869: TPanel
  end
  object P27870: TPanel
  end
  object P27871: TPanel
  end
  object P27872: TPanel
  end
  object P27873: TPanel
  end
  object P27874: TPanel
  end
  object P27875: TPanel
  end
  object P27876: TPanel
  end
  object P27877: TPanel
  end
  object P27878: TPanel
  end
  object P27879: TPanel
  end
  object P27880: TPanel
  end
  object P27881: TPanel
  end
  object P27882: TPanel
  end
  object P27883: TPanel
  end
  object P27884: TPanel
  end
  object P27885: TPanel
  end
  object P27886: TPanel
  end
  object P27887: TPanel
  end
  object P27888: TPanel
  end
  object P27889: TPanel
  end
  object P27890: TPanel
  end
  object P27891: TPanel
  end
  object P27892: TPanel
  end
  object P27893: TPanel
  end
  object P27894: TPanel
  end
  object P27895: TPanel
  end
  object P27896: TPanel
  end
  object P27897: TPanel
  end
  object P27898: TPanel
  end
  object P27899: TPanel
  end
  object P27900: TPanel
  end
  object P27901: TPanel
  end
  object P27902: TPanel
  end
  object P27903: TPanel
  end
  object P27904: TPanel
  end
  object P27905: TPanel
  end
  object P27906: TPanel
  end
  object P27907: TPanel
  end
  object P27908: TPanel
  end
  object P27909: TPanel
  end
  object P27910: TPanel
  end
  object P27911: TPanel
  end
  object P27912: TPanel
  end
  object P27913: TPanel
  end
  object P27914: TPanel
  end
  object P27915: TPanel
  end
  object P27916: TPanel
  end
  object P27917: TPanel
  end
  object P27918: TPanel
  end
  object P27919: TPanel
  end
  object P27920: TPanel
  end
  object P27921: TPanel
  end
  object P27922: TPanel
  end
  object P27923: TPanel
  end
  object P27924: TPanel
  end
  object P27925: TPanel
  end
  object P27926: TPanel
  end
  object P27927: TPanel
  end
  object P27928: TPanel
  end
  object P27929: TPanel
  end
  object P27930: TPanel
  end
  object P27931: TPanel
  end
  object P27932: TPanel
  end
  object P27933: TPanel
  end
  object P27934: TPanel
  end
  object P27935: TPanel
  end
  object P27936: TPanel
  end
  object P27937: TPanel
  end
  object P27938: TPanel
  end
  object P27939: TPanel
  end
  object P27940: TPanel
  end
  object P27941: TPanel
  end
  object P27942: TPanel
  end
  object P27943: TPanel
  end
  object P27944: TPanel
  end
  object P27945: TPanel
  end
  object P27946: TPanel
  end
  object P27947: TPanel
  end
  object P27948: TPanel
  end
  object P27949: TPanel
  end
  object P27950: TPanel
  end
  object P27951: TPanel
  end
  object P27952: TPanel
  end
  object P27953: TPanel
  end
  object P27954: TPanel
  end
  object P27955: TPanel
  end
  object P27956: TPanel
  end
  object P27957: TPanel
  end
  object P27958: TPanel
  end
  object P27959: TPanel
  end
  object P27960: TPanel
  end
  object P27961: TPanel
  end
  object P27962: TPanel
  end
  object P27963: TPanel
  end
  object P27964: TPanel
  end
  object P27965: TPanel
  end
  object P27966: TPanel
  end
  object P27967: TPanel
  end
  object P27968: TPanel
  end
  object P27969: TPanel
  end
  object P27970: TPanel
  end
  object P27971: TPanel
  end
  object P27972: TPanel
  end
  object P27973: TPanel
  end
  object P27974: TPanel
  end
  object P27975: TPanel
  end
  object P27976: TPanel
  end
  object P27977: TPanel
  end
  object P27978: TPanel
  end
  object P27979: TPanel
  end
  object P27980: TPanel
  end
  object P27981: TPanel
  end
  object P27982: TPanel
  end
  object P27983: TPanel
  end
  object P27984: TPanel
  end
  object P27985: TPanel
  end
  object P27986: TPanel
  end
  object P27987: TPanel
  end
  object P27988: TPanel
  end
  object P27989: TPanel
  end
  object P27990: TPanel
  end
  object P27991: TPanel
  end
  object P27992: TPanel
  end
  object P27993: TPanel
  end
  object P27994: TPanel
  end
  object P27995: TPanel
  end
  object P27996: TPanel
  end
  object P27997: TPanel
  end
  object P27998: TPanel
  end
  object P27999: TPanel
  end
  object P28000: TPanel
  end
  object P28001: TPanel
  end
  object P28002: TPanel
  end
  object P28003: TPanel
  end
  object P28004: TPanel
  end
  object P28005: TPanel
  end
  object P28006: TPanel
  end
  object P28007: TPanel
  end
  object P28008: TPanel
  end
  object P28009: TPanel
  end
  object P28010: TPanel
  end
  object P28011: TPanel
  end
  object P28012: TPanel
  end
  object P28013: TPanel
  end
  object P28014: TPanel
  end
  object P28015: TPanel
  end
  object P28016: TPanel
  end
  object P28017: TPanel
  end
  object P28018: TPanel
  end
  object P28019: TPanel
  end
  object P28020: TPanel
  end
  object P28021: TPanel
  end
  object P28022: TPanel
  end
  object P28023: TPanel
  end
  object P28024: TPanel
  end
  object P28025: TPanel
  end
  object P28026: TPanel
  end
  object P28027: TPanel
  end
  object P28028: TPanel
  end
  object P28029: TPanel
  end
  object P28030: TPanel
  end
  object P28031: TPanel
  end
  object P28032: TPanel
  end
  object P28033: TPanel
  end
  object P28034: TPanel
  end
  object P28035: TPanel
  end
  object P28036: TPanel
  end
  object P28037: TPanel
  end
  object P28038: TPanel
  end
  object P28039: TPanel
  end
  object P28040: TPanel
  end
  object P28041: TPanel
  end
  object P28042: TPanel
  end
  object P28043: TPanel
  end
  object P28044: TPanel
  end
  object P28045: TPanel
  end
  object P28046: TPanel
  end
  object P28047: TPanel
  end
  object P28048: TPanel
  end
  object P28049: TPanel
  end
  object P28050: TPanel
  end
  object P28051: TPanel
  end
  object P28052: TPanel
  end
  object P28053: TPanel
  end
  object P28054: TPanel
  end
  object P28055: TPanel
  end
  object P28056: TPanel
  end
  object P28057: TPanel
  end
  object P28058: TPanel
  end
  object P28059: TPanel
  end
  object P28060: TPanel
  end
  object P28061: TPanel
  end
  object P28062: TPanel
  end
  object P28063: TPanel
  end
  object P28064: TPanel
  end
  object P28065: TPanel
  end
  object P28066: TPanel
  end
  object P28067: TPanel
  end
  object P28068: TPanel
  end
  object P28069: TPanel
  end
  object P28070: TPanel
  end
  object P28071: TPanel
  end
  object P28072: TPanel
  end
  object P28073: TPanel
  end
  object P28074: TPanel
  end
  object P28075: TPanel
  end
  object P28076: TPanel
  end
  object P28077: TPanel
  end
  object P28078: TPanel
  end
  object P28079: TPanel
  end
  object P28080: TPanel
  end
  object P28081: TPanel
  end
  object P28082: TPanel
  end
  object P28083: TPanel
  end
  object P28084: TPanel
  end
  object P28085: TPanel
  end
  object P28086: TPanel
  end
  object P28087: TPanel
  end
  object P28088: TPanel
  end
  object P28089: TPanel
  end
  object P28090: TPanel
  end
  object P28091: TPanel
  end
  object P28092: TPanel
  end
  object P28093: TPanel
  end
  object P28094: TPanel
  end
  object P28095: TPanel
  end
  object P28096: TPanel
  end
  object P28097: TPanel
  end
  object P28098: TPanel
  end
  object P28099: TPanel
  end
  object P28100: TPanel
  end
  object P28101: TPanel
  end
  object P28102: TPanel
  end
  object P28103: TPanel
  end
  object P28104: TPanel
  end
  object P28105: TPanel
  end
  object P28106: TPanel
  end
  object P28107: TPanel
  end
  object P28108: TPanel
  end
  object P28109: TPanel
  end
  object P28110: TPanel
  end
  object P28111: TPanel
  end
  object P28112: TPanel
  end
  object P28113: TPanel
  end
  object P28114: TPanel
  end
  object P28115: TPanel
  end
  object P28116: TPanel
  end
  object P28117: TPanel
  end
  object P28118: TPanel
  end
  object P28119: TPanel
  end
  object P28120: TPanel
  end
  object P28121: TPanel
  end
  object P28122: TPanel
  end
  object P28123: TPanel
  end
  object P28124: TPanel
  end
  object P28125: TPanel
  end
  object P28126: TPanel
  end
  object P28127: TPanel
  end
  object P28128: TPanel
  end
  object P28129: TPanel
  end
  object P28130: TPanel
  end
  object P28131: TPanel
  end
  object P28132: TPanel
  end
  object P28133: TPanel
  end
  object P28134: TPanel
  end
  object P28135: TPanel
  end
  object P28136: TPanel
  end
  object P28137: TPanel
  end
  object P28138: TPanel
  end
  object P28139: TPanel
  end
  object P28140: TPanel
  end
  object P28141: TPanel
  end
  object P28142: TPanel
  end
  object P28143: TPanel
  end
  object P28144: TPanel
  end
  object P28145: TPanel
  end
  object P28146: TPanel
  end
  object P28147: TPanel
  end
  object P28148: TPanel
  end
  object P28149: TPanel
  end
  object P28150: TPanel
  end
  object P28151: TPanel
  end
  object P28152: TPanel
  end
  object P28153: TPanel
  end
  object P28154: TPanel
  end
  object P28155: TPanel
  end
  object P28156: TPanel
  end
  object P28157: TPanel
  end
  object P28158: TPanel
  end
  object P28159: TPanel
  end
  object P28160: TPanel
  end
  object P28161: TPanel
  end
  object P28162: TPanel
  end
  object P28163: TPanel
  end
  object P28164: TPanel
  end
  object P28165: TPanel
  end
  object P28166: TPanel
  end
  object P28167: TPanel
  end
  object P28168: TPanel
  end
  object P28169: TPanel
  end
  object P28170: TPanel
  end
  object P28171: TPanel
  end
  object P28172: TPanel
  end
  object P28173: TPanel
  end
  object P28174: TPanel
  end
  object P28175: TPanel
  end
  object P28176: TPanel
  end
  object P28177: TPanel
  end
  object P28178: TPanel
  end
  object P28179: TPanel
  end
  object P28180: TPanel
  end
  object P28181: TPanel
  end
  object P28182: TPanel
  end
  object P28183: TPanel
  end
  object P28184: TPanel
  end
  object P28185: TPanel
  end
  object P28186: TPanel
  end
  object P28187: TPanel
  end
  object P28188: TPanel
  end
  object P28189: TPanel
  end
  object P28190: TPanel
  end
  object P28191: TPanel
  end
  object P28192: TPanel
  end
  object P28193: TPanel
  end
  object P28194: TPanel
  end
  object P28195: TPanel
  end
  object P28196: TPanel
  end
  object P28197: TPanel
  end
  object P28198: TPanel
  end
  object P28199: TPanel
  end
  object P28200: TPanel
  end
  object P28201: TPanel
  end
  object P28202: TPanel
  end
  object P28203: TPanel
  end
  object P28204: TPanel
  end
  object P28205: TPanel
  end
  object P28206: TPanel
  end
  object P28207: TPanel
  end
  object P28208: TPanel
  end
  object P28209: TPanel
  end
  object P28210: TPanel
  end
  object P28211: TPanel
  end
  object P28212: TPanel
  end
  object P28213: TPanel
  end
  object P28214: TPanel
  end
  object P28215: TPanel
  end
  object P28216: TPanel
  end
  object P28217: TPanel
  end
  object P28218: TPanel
  end
  object P28219: TPanel
  end
  object P28220: TPanel
  end
  object P28221: TPanel
  end
  object P28222: TPanel
  end
  object P28223: TPanel
  end
  object P28224: TPanel
  end
  object P28225: TPanel
  end
  object P28226: TPanel
  end
  object P28227: TPanel
  end
  object P28228: TPanel
  end
  object P28229: TPanel
  end
  object P28230: TPanel
  end
  object P28231: TPanel
  end
  object P28232: TPanel
  end
  object P28233: TPanel
  end
  object P28234: TPanel
  end
  object P28235: TPanel
  end
  object P28236: TPanel
  end
  object P28237: TPanel
  end
  object P28238: TPanel
  end
  object P28239: TPanel
  end
  object P28240: TPanel
  end
  object P28241: TPanel
  end
  object P28242: TPanel
  end
  object P28243: TPanel
  end
  object P28244: TPanel
  end
  object P28245: TPanel
  end
  object P28246: TPanel
  end
  object P28247: TPanel
  end
  object P28248: TPanel
  end
  object P28249: TPanel
  end
  object P28250: TPanel
  end
  object P28251: TPanel
  end
  object P28252: TPanel
  end
  object P28253: TPanel
  end
  object P28254: TPanel
  end
  object P28255: TPanel
  end
  object P28256: TPanel
  end
  object P28257: TPanel
  end
  object P28258: TPanel
  end
  object P28259: TPanel
  end
  object P28260: TPanel
  end
  object P28261: TPanel
  end
  object P28262: TPanel
  end
  object P28263: TPanel
  end
  object P28264: TPanel
  end
  object P28265: TPanel
  end
  object P28266: TPanel
  end
  object P28267: TPanel
  end
  object P28268: TPanel
  end
  object P28269: TPanel
  end
  object P28270: TPanel
  end
  object P28271: TPanel
  end
  object P28272: TPanel
  end
  object P28273: TPanel
  end
  object P28274: TPanel
  end
  object P28275: TPanel
  end
  object P28276: TPanel
  end
  object P28277: TPanel
  end
  object P28278: TPanel
  end
  object P28279: TPanel
  end
  object P28280: TPanel
  end
  object P28281: TPanel
  end
  object P28282: TPanel
  end
  object P28283: TPanel
  end
  object P28284: TPanel
  end
  object P28285: TPanel
  end
  object P28286: TPanel
  end
  object P28287: TPanel
  end
  object P28288: TPanel
  end
  object P28289: TPanel
  end
  object P28290: TPanel
  end
  object P28291: TPanel
  end
  object P28292: TPanel
  end
  object P28293: TPanel
  end
  object P28294: TPanel
  end
  object P28295: TPanel
  end
  object P28296: TPanel
  end
  object P28297: TPanel
  end
  object P28298: TPanel
  end
  object P28299: TPanel
  end
  object P28300: TPanel
  end
  object P28301: TPanel
  end
  object P28302: TPanel
  end
  object P28303: TPanel
  end
  object P28304: TPanel
  end
  object P28305: TPanel
  end
  object P28306: TPanel
  end
  object P28307: TPanel
  end
  object P28308: TPanel
  end
  object P28309: TPanel
  end
  object P28310: TPanel
  end
  object P28311: TPanel
  end
  object P28312: TPanel
  end
  object P28313: TPanel
  end
  object P28314: TPanel
  end
  object P28315: TPanel
  end
  object P28316: TPanel
  end
  object P28317: TPanel
  end
  object P28318: TPanel
  end
  object P28319: TPanel
  end
  object P28320: TPanel
  end
  object P28321: TPanel
  end
  object P28322: TPanel
  end
  object P28323: TPanel
  end
  object P28324: TPanel
  end
  object P28325: TPanel
  end
  object P28326: TPanel
  end
  object P28327: TPanel
  end
  object P28328: TPanel
  end
  object P28329: TPanel
  end
  object P28330: TPanel
  end
  object P28331: TPanel
  end
  object P28332: TPanel
  end
  object P28333: TPanel
  end
  object P28334: TPanel
  end
  object P28335: TPanel
  end
  object P28336: TPanel
  end
  object P28337: TPanel
  end
  object P28338: TPanel
  end
  object P28339: TPanel
  end
  object P28340: TPanel
  end
  object P28341: TPanel
  end
  object P28342: TPanel
  end
  object P28343: TPanel
  end
  object P28344: TPanel
  end
  object P28345: TPanel
  end
  object P28346: TPanel
  end
  object P28347: TPanel
  end
  object P28348: TPanel
  end
  object P28349: TPanel
  end
  object P28350: TPanel
  end
  object P28351: TPanel
  end
  object P28352: TPanel
  end
  object P28353: TPanel
  end
  object P28354: TPanel
  end
  object P28355: TPanel
  end
  object P28356: TPanel
  end
  object P28357: TPanel
  end
  object P28358: TPanel
  end
  object P28359: TPanel
  end
  object P28360: TPanel
  end
  object P28361: TPanel
  end
  object P28362: TPanel
  end
  object P28363: TPanel
  end
  object P28364: TPanel
  end
  object P28365: TPanel
  end
  object P28366: TPanel
  end
  object P28367: TPanel
  end
  object P28368: TPanel
  end
  object P28369: TPanel
  end
  object P28370: TPanel
  end
  object P28371: TPanel
  end
  object P28372: TPanel
  end
  object P28373: TPanel
  end
  object P28374: TPanel
  end
  object P28375: TPanel
  end
  object P28376: TPanel
  end
  object P28377: TPanel
  end
  object P28378: TPanel
  end
  object P28379: TPanel
  end
  object P28380: TPanel
  end
  object P28381: TPanel
  end
  object P28382: TPanel
  end
  object P28383: TPanel
  end
  object P28384: TPanel
  end
  object P28385: TPanel
  end
  object P28386: TPanel
  end
  object P28387: TPanel
  end
  object P28388: TPanel
  end
  object P28389: TPanel
  end
  object P28390: TPanel
  end
  object P28391: TPanel
  end
  object P28392: TPanel
  end
  object P28393: TPanel
  end
  object P28394: TPanel
  end
  object P28395: TPanel
  end
  object P28396: TPanel
  end
  object P28397: TPanel
  end
  object P28398: TPanel
  end
  object P28399: TPanel
  end
  object P28400: TPanel
  end
  object P28401: TPanel
  end
  object P28402: TPanel
  end
  object P28403: TPanel
  end
  object P28404: TPanel
  end
  object P28405: TPanel
  end
  object P28406: TPanel
  end
  object P28407: TPanel
  end
  object P28408: TPanel
  end
  object P28409: TPanel
  end
  object P28410: TPanel
  end
  object P28411: TPanel
  end
  object P28412: TPanel
  end
  object P28413: TPanel
  end
  object P28414: TPanel
  end
  object P28415: TPanel
  end
  object P28416: TPanel
  end
  object P28417: TPanel
  end
  object P28418: TPanel
  end
  object P28419: TPanel
  end
  object P28420: TPanel
  end
  object P28421: TPanel
  end
  object P28422: TPanel
  end
  object P28423: TPanel
  end
  object P28424: TPanel
  end
  object P28425: TPanel
  end
  object P28426: TPanel
  end
  object P28427: TPanel
  end
  object P28428: TPanel
  end
  object P28429: TPanel
  end
  object P28430: TPanel
  end
  object P28431: TPanel
  end
  object P28432: TPanel
  end
  object P28433: TPanel
  end
  object P28434: TPanel
  end
  object P28435: TPanel
  end
  object P28436: TPanel
  end
  object P28437: TPanel
  end
  object P28438: TPanel
  end
  object P28439: TPanel
  end
  object P28440: TPanel
  end
  object P28441: TPanel
  end
  object P28442: TPanel
  end
  object P28443: TPanel
  end
  object P28444: TPanel
  end
  object P28445: TPanel
  end
  object P28446: TPanel
  end
  object P28447: TPanel
  end
  object P28448: TPanel
  end
  object P28449: TPanel
  end
  object P28450: TPanel
  end
  object P28451: TPanel
  end
  object P28452: TPanel
  end
  object P28453: TPanel
  end
  object P28454: TPanel
  end
  object P28455: TPanel
  end
  object P28456: TPanel
  end
  object P28457: TPanel
  end
  object P28458: TPanel
  end
  object P28459: TPanel
  end
  object P28460: TPanel
  end
  object P28461: TPanel
  end
  object P28462: TPanel
  end
  object P28463: TPanel
  end
  object P28464: TPanel
  end
  object P28465: TPanel
  end
  object P28466: TPanel
  end
  object P28467: TPanel
  end
  object P28468: TPanel
  end
  object P28469: TPanel
  end
  object P28470: TPanel
  end
  object P28471: TPanel
  end
  object P28472: TPanel
  end
  object P28473: TPanel
  end
  object P28474: TPanel
  end
  object P28475: TPanel
  end
  object P28476: TPanel
  end
  object P28477: TPanel
  end
  object P28478: TPanel
  end
  object P28479: TPanel
  end
  object P28480: TPanel
  end
  object P28481: TPanel
  end
  object P28482: TPanel
  end
  object P28483: TPanel
  end
  object P28484: TPanel
  end
  object P28485: TPanel
  end
  object P28486: TPanel
  end
  object P28487: TPanel
  end
  object P28488: TPanel
  end
  object P28489: TPanel
  end
  object P28490: TPanel
  end
  object P28491: TPanel
  end
  object P28492: TPanel
  end
  object P28493: TPanel
  end
  object P28494: TPanel
  end
  object P28495: TPanel
  end
  object P28496: TPanel
  end
  object P28497: TPanel
  end
  object P28498: TPanel
  end
  object P28499: TPanel
  end
  object P28500: TPanel
  end
  object P28501: TPanel
  end
  object P28502: TPanel
  end
  object P28503: TPanel
  end
  object P28504: TPanel
  end
  object P28505: TPanel
  end
  object P28506: TPanel
  end
  object P28507: TPanel
  end
  object P28508: TPanel
  end
  object P28509: TPanel
  end
  object P28510: TPanel
  end
  object P28511: TPanel
  end
  object P28512: TPanel
  end
  object P28513: TPanel
  end
  object P28514: TPanel
  end
  object P28515: TPanel
  end
  object P28516: TPanel
  end
  object P28517: TPanel
  end
  object P28518: TPanel
  end
  object P28519: TPanel
  end
  object P28520: TPanel
  end
  object P28521: TPanel
  end
  object P28522: TPanel
  end
  object P28523: TPanel
  end
  object P28524: TPanel
  end
  object P28525: TPanel
  end
  object P28526: TPanel
  end
  object P28527: TPanel
  end
  object P28528: TPanel
  end
  object P28529: TPanel
  end
  object P28530: TPanel
  end
  object P28531: TPanel
  end
  object P28532: TPanel
  end
  object P28533: TPanel
  end
  object P28534: TPanel
  end
  object P28535: TPanel
  end
  object P28536: TPanel
  end
  object P28537: TPanel
  end
  object P28538: TPanel
  end
  object P28539: TPanel
  end
  object P28540: TPanel
  end
  object P28541: TPanel
  end
  object P28542: TPanel
  end
  object P28543: TPanel
  end
  object P28544: TPanel
  end
  object P28545: TPanel
  end
  object P28546: TPanel
  end
  object P28547: TPanel
  end
  object P28548: TPanel
  end
  object P28549: TPanel
  end
  object P28550: TPanel
  end
  object P28551: TPanel
  end
  object P28552: TPanel
  end
  object P28553: TPanel
  end
  object P28554: TPanel
  end
  object P28555: TPanel
  end
  object P28556: TPanel
  end
  object P28557: TPanel
  end
  object P28558: TPanel
  end
  object P28559: TPanel
  end
  object P28560: TPanel
  end
  object P28561: TPanel
  end
  object P28562: TPanel
  end
  object P28563: TPanel
  end
  object P28564: TPanel
  end
  object P28565: TPanel
  end
  object P28566: TPanel
  end
  object P28567: TPanel
  end
  object P28568: TPanel
  end
  object P28569: TPanel
  end
  object P28570: TPanel
  end
  object P28571: TPanel
  end
  object P28572: TPanel
  end
  object P28573: TPanel
  end
  object P28574: TPanel
  end
  object P28575: TPanel
  end
  object P28576: TPanel
  end
  object P28577: TPanel
  end
  object P28578: TPanel
  end
  object P28579: TPanel
  end
  object P28580: TPanel
  end
  object P28581: TPanel
  end
  object P28582: TPanel
  end
  object P28583: TPanel
  end
  object P28584: TPanel
  end
  object P28585: TPanel
  end
  object P28586: TPanel
  end
  object P28587: TPanel
  end
  object P28588: TPanel
  end
  object P28589: TPanel
  end
  object P28590: TPanel
  end
  object P28591: TPanel
  end
  object P28592: TPanel
  end
  object P28593: TPanel
  end
  object P28594: TPanel
  end
  object P28595: TPanel
  end
  object P28596: TPanel
  end
  object P28597: TPanel
  end
  object P28598: TPanel
  end
  object P28599: TPanel
  end
  object P28600: TPanel
  end
  object P28601: TPanel
  end
  object P28602: TPanel
  end
  object P28603: TPanel
  end
  object P28604: TPanel
  end
  object P28605: TPanel
  end
  object P28606: TPanel
  end
  object P28607: TPanel
  end
  object P28608: TPanel
  end
  object P28609: TPanel
  end
  object P28610: TPanel
  end
  object P28611: TPanel
  end
  object P28612: TPanel
  end
  object P28613: TPanel
  end
  object P28614: TPanel
  end
  object P28615: TPanel
  end
  object P28616: TPanel
  end
  object P28617: TPanel
  end
  object P28618: TPanel
  end
  object P28619: TPanel
  end
  object P28620: TPanel
  end
  object P28621: TPanel
  end
  object P28622: TPanel
  end
  object P28623: TPanel
  end
  object P28624: TPanel
  end
  object P28625: TPanel
  end
  object P28626: TPanel
  end
  object P28627: TPanel
  end
  object P28628: TPanel
  end
  object P28629: TPanel
  end
  object P28630: TPanel
  end
  object P28631: TPanel
  end
  object P28632: TPanel
  end
  object P28633: TPanel
  end
  object P28634: TPanel
  end
  object P28635: TPanel
  end
  object P28636: TPanel
  end
  object P28637: TPanel
  end
  object P28638: TPanel
  end
  object P28639: TPanel
  end
  object P28640: TPanel
  end
  object P28641: TPanel
  end
  object P28642: TPanel
  end
  object P28643: TPanel
  end
  object P28644: TPanel
  end
  object P28645: TPanel
  end
  object P28646: TPanel
  end
  object P28647: TPanel
  end
  object P28648: TPanel
  end
  object P28649: TPanel
  end
  object P28650: TPanel
  end
  object P28651: TPanel
  end
  object P28652: TPanel
  end
  object P28653: TPanel
  end
  object P28654: TPanel
  end
  object P28655: TPanel
  end
  object P28656: TPanel
  end
  object P28657: TPanel
  end
  object P28658: TPanel
  end
  object P28659: TPanel
  end
  object P28660: TPanel
  end
  object P28661: TPanel
  end
  object P28662: TPanel
  end
  object P28663: TPanel
  end
  object P28664: TPanel
  end
  object P28665: TPanel
  end
  object P28666: TPanel
  end
  object P28667: TPanel
  end
  object P28668: TPanel
  end
  object P28669: TPanel
  end
  object P28670: TPanel
  end
  object P28671: TPanel
  end
  object P28672: TPanel
  end
  object P28673: TPanel
  end
  object P28674: TPanel
  end
  object P28675: TPanel
  end
  object P28676: TPanel
  end
  object P28677: TPanel
  end
  object P28678: TPanel
  end
  object P28679: TPanel
  end
  object P28680: TPanel
  end
  object P28681: TPanel
  end
  object P28682: TPanel
  end
  object P28683: TPanel
  end
  object P28684: TPanel
  end
  object P28685: TPanel
  end
  object P28686: TPanel
  end
  object P28687: TPanel
  end
  object P28688: TPanel
  end
  object P28689: TPanel
  end
  object P28690: TPanel
  end
  object P28691: TPanel
  end
  object P28692: TPanel
  end
  object P28693: TPanel
  end
  object P28694: TPanel
  end
  object P28695: TPanel
  end
  object P28696: TPanel
  end
  object P28697: TPanel
  end
  object P28698: TPanel
  end
  object P28699: TPanel
  end
  object P28700: TPanel
  end
  object P28701: TPanel
  end
  object P28702: TPanel
  end
  object P28703: TPanel
  end
  object P28704: TPanel
  end
  object P28705: TPanel
  end
  object P28706: TPanel
  end
  object P28707: TPanel
  end
  object P28708: TPanel
  end
  object P28709: TPanel
  end
  object P28710: TPanel
  end
  object P28711: TPanel
  end
  object P28712: TPanel
  end
  object P28713: TPanel
  end
  object P28714: TPanel
  end
  object P28715: TPanel
  end
  object P28716: TPanel
  end
  object P28717: TPanel
  end
  object P28718: TPanel
  end
  object P28719: TPanel
  end
  object P28720: TPanel
  end
  object P28721: TPanel
  end
  object P28722: TPanel
  end
  object P28723: TPanel
  end
  object P28724: TPanel
  end
  object P28725: TPanel
  end
  object P28726: TPanel
  end
  object P28727: TPanel
  end
  object P28728: TPanel
  end
  object P28729: TPanel
  end
  object P28730: TPanel
  end
  object P28731: TPanel
  end
  object P28732: TPanel
  end
  object P28733: TPanel
  end
  object P28734: TPanel
  end
  object P28735: TPanel
  end
  object P28736: TPanel
  end
  object P28737: TPanel
  end
  object P28738: TPanel
  end
  object P28739: TPanel
  end
  object P28740: TPanel
  end
  object P28741: TPanel
  end
  object P28742: TPanel
  end
  object P28743: TPanel
  end
  object P28744: TPanel
  end
  object P28745: TPanel
  end
  object P28746: TPanel
  end
  object P28747: TPanel
  end
  object P28748: TPanel
  end
  object P28749: TPanel
  end
  object P28750: TPanel
  end
  object P28751: TPanel
  end
  object P28752: TPanel
  end
  object P28753: TPanel
  end
  object P28754: TPanel
  end
  object P28755: TPanel
  end
  object P28756: TPanel
  end
  object P28757: TPanel
  end
  object P28758: TPanel
  end
  object P28759: TPanel
  end
  object P28760: TPanel
  end
  object P28761: TPanel
  end
  object P28762: TPanel
  end
  object P28763: TPanel
  end
  object P28764: TPanel
  end
  object P28765: TPanel
  end
  object P28766: TPanel
  end
  object P28767: TPanel
  end
  object P28768: TPanel
  end
  object P28769: TPanel
  end
  object P28770: TPanel
  end
  object P28771: TPanel
  end
  object P28772: TPanel
  end
  object P28773: TPanel
  end
  object P28774: TPanel
  end
  object P28775: TPanel
  end
  object P28776: TPanel
  end
  object P28777: TPanel
  end
  object P28778: TPanel
  end
  object P28779: TPanel
  end
  object P28780: TPanel
  end
  object P28781: TPanel
  end
  object P28782: TPanel
  end
  object P28783: TPanel
  end
  object P28784: TPanel
  end
  object P28785: TPanel
  end
  object P28786: TPanel
  end
  object P28787: TPanel
  end
  object P28788: TPanel
  end
  object P28789: TPanel
  end
  object P28790: TPanel
  end
  object P28791: TPanel
  end
  object P28792: TPanel
  end
  object P28793: TPanel
  end
  object P28794: TPanel
  end
  object P28795: TPanel
  end
  object P28796: TPanel
  end
  object P28797: TPanel
  end
  object P28798: TPanel
  end
  object P28799: TPanel
  end
  object P28800: TPanel
  end
  object P28801: TPanel
  end
  object P28802: TPanel
  end
  object P28803: TPanel
  end
  object P28804: TPanel
  end
  object P28805: TPanel
  end
  object P28806: TPanel
  end
  object P28807: TPanel
  end
  object P28808: TPanel
  end
  object P28809: TPanel
  end
  object P28810: TPanel
  end
  object P28811: TPanel
  end
  object P28812: TPanel
  end
  object P28813: TPanel
  end
  object P28814: TPanel
  end
  object P28815: TPanel
  end
  object P28816: TPanel
  end
  object P28817: TPanel
  end
  object P28818: TPanel
  end
  object P28819: TPanel
  end
  object P28820: TPanel
  end
  object P28821: TPanel
  end
  object P28822: TPanel
  end
  object P28823: TPanel
  end
  object P28824: TPanel
  end
  object P28825: TPanel
  end
  object P28826: TPanel
  end
  object P28827: TPanel
  end
  object P28828: TPanel
  end
  object P28829: TPanel
  end
  object P28830: TPanel
  end
  object P28831: TPanel
  end
  object P28832: TPanel
  end
  object P28833: TPanel
  end
  object P28834: TPanel
  end
  object P28835: TPanel
  end
  object P28836: TPanel
  end
  object P28837: TPanel
  end
  object P28838: TPanel
  end
  object P28839: TPanel
  end
  object P28840: TPanel
  end
  object P28841: TPanel
  end
  object P28842: TPanel
  end
  object P28843: TPanel
  end
  object P28844: TPanel
  end
  object P28845: TPanel
  end
  object P28846: TPanel
  end
  object P28847: TPanel
  end
  object P28848: TPanel
  end
  object P28849: TPanel
  end
  object P28850: TPanel
  end
  object P28851: TPanel
  end
  object P28852: TPanel
  end
  object P28853: TPanel
  end
  object P28854: TPanel
  end
  object P28855: TPanel
  end
  object P28856: TPanel
  end
  object P28857: TPanel
  end
  object P28858: TPanel
  end
  object P28859: TPanel
  end
  object P28860: TPanel
  end
  object P28861: TPanel
  end
  object P28862: TPanel
  end
  object P28863: TPanel
  end
  object P28864: TPanel
  end
  object P28865: TPanel
  end
  object P28866: TPanel
  end
  object P28867: TPanel
  end
  object P28868: TPanel
  end
  object P28869: TPanel
  end
  object P28870: TPanel
  end
  object P28871: TPanel
  end
  object P28872: TPanel
  end
  object P28873: TPanel
  end
  object P28874: TPanel
  end
  object P28875: TPanel
  end
  object P28876: TPanel
  end
  object P28877: TPanel
  end
  object P28878: TPanel
  end
  object P28879: TPanel
  end
  object P28880: TPanel
  end
  object P28881: TPanel
  end
  object P28882: TPanel
  end
  object P28883: TPanel
  end
  object P28884: TPanel
  end
  object P28885: TPanel
  end
  object P28886: TPanel
  end
  object P28887: TPanel
  end
  object P28888: TPanel
  end
  object P28889: TPanel
  end
  object P28890: TPanel
  end
  object P28891: TPanel
  end
  object P28892: TPanel
  end
  object P28893: TPanel
  end
  object P28894: TPanel
  end
  object P28895: TPanel
  end
  object P28896: TPanel
  end
  object P28897: TPanel
  end
  object P28898: TPanel
  end
  object P28899: TPanel
  end
  object P28900: TPanel
  end
  object P28901: TPanel
  end
  object P28902: TPanel
  end
  object P28903: TPanel
  end
  object P28904: TPanel
  end
  object P28905: TPanel
  end
  object P28906: TPanel
  end
  object P28907: TPanel
  end
  object P28908: TPanel
  end
  object P28909: TPanel
  end
  object P28910: TPanel
  end
  object P28911: TPanel
  end
  object P28912: TPanel
  end
  object P28913: TPanel
  end
  object P28914: TPanel
  end
  object P28915: TPanel
  end
  object P28916: TPanel
  end
  object P28917: TPanel
  end
  object P28918: TPanel
  end
  object P28919: TPanel
  end
  object P28920: TPanel
  end
  object P28921: TPanel
  end
  object P28922: TPanel
  end
  object P28923: TPanel
  end
  object P28924: TPanel
  end
  object P28925: TPanel
  end
  object P28926: TPanel
  end
  object P28927: TPanel
  end
  object P28928: TPanel
  end
  object P28929: TPanel
  end
  object P28930: TPanel
  end
  object P28931: TPanel
  end
  object P28932: TPanel
  end
  object P28933: TPanel
  end
  object P28934: TPanel
  end
  object P28935: TPanel
  end
  object P28936: TPanel
  end
  object P28937: TPanel
  end
  object P28938: TPanel
  end
  object P28939: TPanel
  end
  object P28940: TPanel
  end
  object P28941: TPanel
  end
  object P28942: TPanel
  end
  object P28943: TPanel
  end
  object P28944: TPanel
  end
  object P28945: TPanel
  end
  object P28946: TPanel
  end
  object P28947: TPanel
  end
  object P28948: TPanel
  end
  object P28949: TPanel
  end
  object P28950: TPanel
  end
  object P28951: TPanel
  end
  object P28952: TPanel
  end
  object P28953: TPanel
  end
  object P28954: TPanel
  end
  object P28955: TPanel
  end
  object P28956: TPanel
  end
  object P28957: TPanel
  end
  object P28958: TPanel
  end
  object P28959: TPanel
  end
  object P28960: TPanel
  end
  object P28961: TPanel
  end
  object P28962: TPanel
  end
  object P28963: TPanel
  end
  object P28964: TPanel
  end
  object P28965: TPanel
  end
  object P28966: TPanel
  end
  object P28967: TPanel
  end
  object P28968: TPanel
  end
  object P28969: TPanel
  end
  object P28970: TPanel
  end
  object P28971: TPanel
  end
  object P28972: TPanel
  end
  object P28973: TPanel
  end
  object P28974: TPanel
  end
  object P28975: TPanel
  end
  object P28976: TPanel
  end
  object P28977: TPanel
  end
  object P28978: TPanel
  end
  object P28979: TPanel
  end
  object P28980: TPanel
  end
  object P28981: TPanel
  end
  object P28982: TPanel
  end
  object P28983: TPanel
  end
  object P28984: TPanel
  end
  object P28985: TPanel
  end
  object P28986: TPanel
  end
  object P28987: TPanel
  end
  object P28988: TPanel
  end
  object P28989: TPanel
  end
  object P28990: TPanel
  end
  object P28991: TPanel
  end
  object P28992: TPanel
  end
  object P28993: TPanel
  end
  object P28994: TPanel
  end
  object P28995: TPanel
  end
  object P28996: TPanel
  end
  object P28997: TPanel
  end
  object P28998: TPanel
  end
  object P28999: TPanel
  end
  object P29000: TPanel
  end
  object P29001: TPanel
  end
  object P29002: TPanel
  end
  object P29003: TPanel
  end
  object P29004: TPanel
  end
  object P29005: TPanel
  end
  object P29006: TPanel
  end
  object P29007: TPanel
  end
  object P29008: TPanel
  end
  object P29009: TPanel
  end
  object P29010: TPanel
  end
  object P29011: TPanel
  end
  object P29012: TPanel
  end
  object P29013: TPanel
  end
  object P29014: TPanel
  end
  object P29015: TPanel
  end
  object P29016: TPanel
  end
  object P29017: TPanel
  end
  object P29018: TPanel
  end
  object P29019: TPanel
  end
  object P29020: TPanel
  end
  object P29021: TPanel
  end
  object P29022: TPanel
  end
  object P29023: TPanel
  end
  object P29024: TPanel
  end
  object P29025: TPanel
  end
  object P29026: TPanel
  end
  object P29027: TPanel
  end
  object P29028: TPanel
  end
  object P29029: TPanel
  end
  object P29030: TPanel
  end
  object P29031: TPanel
  end
  object P29032: TPanel
  end
  object P29033: TPanel
  end
  object P29034: TPanel
  end
  object P29035: TPanel
  end
  object P29036: TPanel
  end
  object P29037: TPanel
  end
  object P29038: TPanel
  end
  object P29039: TPanel
  end
  object P29040: TPanel
  end
  object P29041: TPanel
  end
  object P29042: TPanel
  end
  object P29043: TPanel
  end
  object P29044: TPanel
  end
  object P29045: TPanel
  end
  object P29046: TPanel
  end
  object P29047: TPanel
  end
  object P29048: TPanel
  end
  object P29049: TPanel
  end
  object P29050: TPanel
  end
  object P29051: TPanel
  end
  object P29052: TPanel
  end
  object P29053: TPanel
  end
  object P29054: TPanel
  end
  object P29055: TPanel
  end
  object P29056: TPanel
  end
  object P29057: TPanel
  end
  object P29058: TPanel
  end
  object P29059: TPanel
  end
  object P29060: TPanel
  end
  object P29061: TPanel
  end
  object P29062: TPanel
  end
  object P29063: TPanel
  end
  object P29064: TPanel
  end
  object P29065: TPanel
  end
  object P29066: TPanel
  end
  object P29067: TPanel
  end
  object P29068: TPanel
  end
  object P29069: TPanel
  end
  object P29070: TPanel
  end
  object P29071: TPanel
  end
  object P29072: TPanel
  end
  object P29073: TPanel
  end
  object P29074: TPanel
  end
  object P29075: TPanel
  end
  object P29076: TPanel
  end
  object P29077: TPanel
  end
  object P29078: TPanel
  end
  object P29079: TPanel
  end
  object P29080: TPanel
  end
  object P29081: TPanel
  end
  object P29082: TPanel
  end
  object P29083: TPanel
  end
  object P29084: TPanel
  end
  object P29085: TPanel
  end
  object P29086: TPanel
  end
  object P29087: TPanel
  end
  object P29088: TPanel
  end
  object P29089: TPanel
  end
  object P29090: TPanel
  end
  object P29091: TPanel
  end
  object P29092: TPanel
  end
  object P29093: TPanel
  end
  object P29094: TPanel
  end
  object P29095: TPanel
  end
  object P29096: TPanel
  end
  object P29097: TPanel
  end
  object P29098: TPanel
  end
  object P29099: TPanel
  end
  object P29100: TPanel
  end
  object P29101: TPanel
  end
  object P29102: TPanel
  end
  object P29103: TPanel
  end
  object P29104: TPanel
  end
  object P29105: TPanel
  end
  object P29106: TPanel
  end
  object P29107: TPanel
  end
  object P29108: TPanel
  end
  object P29109: TPanel
  end
  object P29110: TPanel
  end
  object P29111: TPanel
  end
  object P29112: TPanel
  end
  object P29113: TPanel
  end
  object P29114: TPanel
  end
  object P29115: TPanel
  end
  object P29116: TPanel
  end
  object P29117: TPanel
  end
  object P29118: TPanel
  end
  object P29119: TPanel
  end
  object P29120: TPanel
  end
  object P29121: TPanel
  end
  object P29122: TPanel
  end
  object P29123: TPanel
  end
  object P29124: TPanel
  end
  object P29125: TPanel
  end
  object P29126: TPanel
  end
  object P29127: TPanel
  end
  object P29128: TPanel
  end
  object P29129: TPanel
  end
  object P29130: TPanel
  end
  object P29131: TPanel
  end
  object P29132: TPanel
  end
  object P29133: TPanel
  end
  object P29134: TPanel
  end
  object P29135: TPanel
  end
  object P29136: TPanel
  end
  object P29137: TPanel
  end
  object P29138: TPanel
  end
  object P29139: TPanel
  end
  object P29140: TPanel
  end
  object P29141: TPanel
  end
  object P29142: TPanel
  end
  object P29143: TPanel
  end
  object P29144: TPanel
  end
  object P29145: TPanel
  end
  object P29146: TPanel
  end
  object P29147: TPanel
  end
  object P29148: TPanel
  end
  object P29149: TPanel
  end
  object P29150: TPanel
  end
  object P29151: TPanel
  end
  object P29152: TPanel
  end
  object P29153: TPanel
  end
  object P29154: TPanel
  end
  object P29155: TPanel
  end
  object P29156: TPanel
  end
  object P29157: TPanel
  end
  object P29158: TPanel
  end
  object P29159: TPanel
  end
  object P29160: TPanel
  end
  object P29161: TPanel
  end
  object P29162: TPanel
  end
  object P29163: TPanel
  end
  object P29164: TPanel
  end
  object P29165: TPanel
  end
  object P29166: TPanel
  end
  object P29167: TPanel
  end
  object P29168: TPanel
  end
  object P29169: TPanel
  end
  object P29170: TPanel
  end
  object P29171: TPanel
  end
  object P29172: TPanel
  end
  object P29173: TPanel
  end
  object P29174: TPanel
  end
  object P29175: TPanel
  end
  object P29176: TPanel
  end
  object P29177: TPanel
  end
  object P29178: TPanel
  end
  object P29179: TPanel
  end
  object P29180: TPanel
  end
  object P29181: TPanel
  end
  object P29182: TPanel
  end
  object P29183: TPanel
  end
  object P29184: TPanel
  end
  object P29185: TPanel
  end
  object P29186: TPanel
  end
  object P29187: TPanel
  end
  object P29188: TPanel
  end
  object P29189: TPanel
  end
  object P29190: TPanel
  end
  object P29191: TPanel
  end
  object P29192: TPanel
  end
  object P29193: TPanel
  end
  object P29194: TPanel
  end
  object P29195: TPanel
  end
  object P29196: TPanel
  end
  object P29197: TPanel
  end
  object P29198: TPanel
  end
  object P29199: TPanel
  end
  object P29200: TPanel
  end
  object P29201: TPanel
  end
  object P29202: TPanel
  end
  object P29203: TPanel
  end
  object P29204: TPanel
  end
  object P29205: TPanel
  end
  object P29206: TPanel
  end
  object P29207: TPanel
  end
  object P29208: TPanel
  end
  object P29209: TPanel
  end
  object P29210: TPanel
  end
  object P29211: TPanel
  end
  object P29212: TPanel
  end
  object P29213: TPanel
  end
  object P29214: TPanel
  end
  object P29215: TPanel
  end
  object P29216: TPanel
  end
  object P29217: TPanel
  end
  object P29218: TPanel
  end
  object P29219: TPanel
  end
  object P29220: TPanel
  end
  object P29221: TPanel
  end
  object P29222: TPanel
  end
  object P29223: TPanel
  end
  object P29224: TPanel
  end
  object P29225: TPanel
  end
  object P29226: TPanel
  end
  object P29227: TPanel
  end
  object P29228: TPanel
  end
  object P29229: TPanel
  end
  object P29230: TPanel
  end
  object P29231: TPanel
  end
  object P29232: TPanel
  end
  object P29233: TPanel
  end
  object P29234: TPanel
  end
  object P29235: TPanel
  end
  object P29236: TPanel
  end
  object P29237: TPanel
  end
  object P29238: TPanel
  end
  object P29239: TPanel
  end
  object P29240: TPanel
  end
  object P29241: TPanel
  end
  object P29242: TPanel
  end
  object P29243: TPanel
  end
  object P29244: TPanel
  end
  object P29245: TPanel
  end
  object P29246: TPanel
  end
  object P29247: TPanel
  end
  object P29248: TPanel
  end
  object P29249: TPanel
  end
  object P29250: TPanel
  end
  object P29251: TPanel
  end
  object P29252: TPanel
  end
  object P29253: TPanel
  end
  object P29254: TPanel
  end
  object P29255: TPanel
  end
  object P29256: TPanel
  end
  object P29257: TPanel
  end
  object P29258: TPanel
  end
  object P29259: TPanel
  end
  object P29260: TPanel
  end
  object P29261: TPanel
  end
  object P29262: TPanel
  end
  object P29263: TPanel
  end
  object P29264: TPanel
  end
  object P29265: TPanel
  end
  object P29266: TPanel
  end
  object P29267: TPanel
  end
  object P29268: TPanel
  end
  object P29269: TPanel
  end
  object P29270: TPanel
  end
  object P29271: TPanel
  end
  object P29272: TPanel
  end
  object P29273: TPanel
  end
  object P29274: TPanel
  end
  object P29275: TPanel
  end
  object P29276: TPanel
  end
  object P29277: TPanel
  end
  object P29278: TPanel
  end
  object P29279: TPanel
  end
  object P29280: TPanel
  end
  object P29281: TPanel
  end
  object P29282: TPanel
  end
  object P29283: TPanel
  end
  object P29284: TPanel
  end
  object P29285: TPanel
  end
  object P29286: TPanel
  end
  object P29287: TPanel
  end
  object P29288: TPanel
  end
  object P29289: TPanel
  end
  object P29290: TPanel
  end
  object P29291: TPanel
  end
  object P29292: TPanel
  end
  object P29293: TPanel
  end
  object P29294: TPanel
  end
  object P29295: TPanel
  end
  object P29296: TPanel
  end
  object P29297: TPanel
  end
  object P29298: TPanel
  end
  object P29299: TPanel
  end
  object P29300: TPanel
  end
  object P29301: TPanel
  end
  object P29302: TPanel
  end
  object P29303: TPanel
  end
  object P29304: TPanel
  end
  object P29305: TPanel
  end
  object P29306: TPanel
  end
  object P29307: TPanel
  end
  object P29308: TPanel
  end
  object P29309: TPanel
  end
  object P29310: TPanel
  end
  object P29311: TPanel
  end
  object P29312: TPanel
  end
  object P29313: TPanel
  end
  object P29314: TPanel
  end
  object P29315: TPanel
  end
  object P29316: TPanel
  end
  object P29317: TPanel
  end
  object P29318: TPanel
  end
  object P29319: TPanel
  end
  object P29320: TPanel
  end
  object P29321: TPanel
  end
  object P29322: TPanel
  end
  object P29323: TPanel
  end
  object P29324: TPanel
  end
  object P29325: TPanel
  end
  object P29326: TPanel
  end
  object P29327: TPanel
  end
  object P29328: TPanel
  end
  object P29329: TPanel
  end
  object P29330: TPanel
  end
  object P29331: TPanel
  end
  object P29332: TPanel
  end
  object P29333: TPanel
  end
  object P29334: TPanel
  end
  object P29335: TPanel
  end
  object P29336: TPanel
  end
  object P29337: TPanel
  end
  object P29338: TPanel
  end
  object P29339: TPanel
  end
  object P29340: TPanel
  end
  object P29341: TPanel
  end
  object P29342: TPanel
  end
  object P29343: TPanel
  end
  object P29344: TPanel
  end
  object P29345: TPanel
  end
  object P29346: TPanel
  end
  object P29347: TPanel
  end
  object P29348: TPanel
  end
  object P29349: TPanel
  end
  object P29350: TPanel
  end
  object P29351: TPanel
  end
  object P29352: TPanel
  end
  object P29353: TPanel
  end
  object P29354: TPanel
  end
  object P29355: TPanel
  end
  object P29356: TPanel
  end
  object P29357: TPanel
  end
  object P29358: TPanel
  end
  object P29359: TPanel
  end
  object P29360: TPanel
  end
  object P29361: TPanel
  end
  object P29362: TPanel
  end
  object P29363: TPanel
  end
  object P29364: TPanel
  end
  object P29365: TPanel
  end
  object P29366: TPanel
  end
  object P29367: TPanel
  end
  object P29368: TPanel
  end
  object P29369: TPanel
  end
  object P29370: TPanel
  end
  object P29371: TPanel
  end
  object P29372: TPanel
  end
  object P29373: TPanel
  end
  object P29374: TPanel
  end
  object P29375: TPanel
  end
  object P29376: TPanel
  end
  object P29377: TPanel
  end
  object P29378: TPanel
  end
  object P29379: TPanel
  end
  object P29380: TPanel
  end
  object P29381: TPanel
  end
  object P29382: TPanel
  end
  object P29383: TPanel
  end
  object P29384: TPanel
  end
  object P29385: TPanel
  end
  object P29386: TPanel
  end
  object P29387: TPanel
  end
  object P29388: TPanel
  end
  object P29389: TPanel
  end
  object P29390: TPanel
  end
  object P29391: TPanel
  end
  object P29392: TPanel
  end
  object P29393: TPanel
  end
  object P29394: TPanel
  end
  object P29395: TPanel
  end
  object P29396: TPanel
  end
  object P29397: TPanel
  end
  object P29398: TPanel
  end
  object P29399: TPanel
  end
  object P29400: TPanel
  end
  object P29401: TPanel
  end
  object P29402: TPanel
  end
  object P29403: TPanel
  end
  object P29404: TPanel
  end
  object P29405: TPanel
  end
  object P29406: TPanel
  end
  object P29407: TPanel
  end
  object P29408: TPanel
  end
  object P29409: TPanel
  end
  object P29410: TPanel
  end
  object P29411: TPanel
  end
  object P29412: TPanel
  end
  object P29413: TPanel
  end
  object P29414: TPanel
  end
  object P29415: TPanel
  end
  object P29416: TPanel
  end
  object P29417: TPanel
  end
  object P29418: TPanel
  end
  object P29419: TPanel
  end
  object P29420: TPanel
  end
  object P29421: TPanel
  end
  object P29422: TPanel
  end
  object P29423: TPanel
  end
  object P29424: TPanel
  end
  object P29425: TPanel
  end
  object P29426: TPanel
  end
  object P29427: TPanel
  end
  object P29428: TPanel
  end
  object P29429: TPanel
  end
  object P29430: TPanel
  end
  object P29431: TPanel
  end
  object P29432: TPanel
  end
  object P29433: TPanel
  end
  object P29434: TPanel
  end
  object P29435: TPanel
  end
  object P29436: TPanel
  end
  object P29437: TPanel
  end
  object P29438: TPanel
  end
  object P29439: TPanel
  end
  object P29440: TPanel
  end
  object P29441: TPanel
  end
  object P29442: TPanel
  end
  object P29443: TPanel
  end
  object P29444: TPanel
  end
  object P29445: TPanel
  end
  object P29446: TPanel
  end
  object P29447: TPanel
  end
  object P29448: TPanel
  end
  object P29449: TPanel
  end
  object P29450: TPanel
  end
  object P29451: TPanel
  end
  object P29452: TPanel
  end
  object P29453: TPanel
  end
  object P29454: TPanel
  end
  object P29455: TPanel
  end
  object P29456: TPanel
  end
  object P29457: TPanel
  end
  object P29458: TPanel
  end
  object P29459: TPanel
  end
  object P29460: TPanel
  end
  object P29461: TPanel
  end
  object P29462: TPanel
  end
  object P29463: TPanel
  end
  object P29464: TPanel
  end
  object P29465: TPanel
  end
  object P29466: TPanel
  end
  object P29467: TPanel
  end
  object P29468: TPanel
  end
  object P29469: TPanel
  end
  object P29470: TPanel
  end
  object P29471: TPanel
  end
  object P29472: TPanel
  end
  object P29473: TPanel
  end
  object P29474: TPanel
  end
  object P29475: TPanel
  end
  object P29476: TPanel
  end
  object P29477: TPanel
  end
  object P29478: TPanel
  end
  object P29479: TPanel
  end
  object P29480: TPanel
  end
  object P29481: TPanel
  end
  object P29482: TPanel
  end
  object P29483: TPanel
  end
  object P29484: TPanel
  end
  object P29485: TPanel
  end
  object P29486: TPanel
  end
  object P29487: TPanel
  end
  object P29488: TPanel
  end
  object P29489: TPanel
  end
  object P29490: TPanel
  end
  object P29491: TPanel
  end
  object P29492: TPanel
  end
  object P29493: TPanel
  end
  object P29494: TPanel
  end
  object P29495: TPanel
  end
  object P29496: TPanel
  end
  object P29497: TPanel
  end
  object P29498: TPanel
  end
  object P29499: TPanel
  end
  object P29500: TPanel
  end
  object P29501: TPanel
  end
  object P29502: TPanel
  end
  object P29503: TPanel
  end
  object P29504: TPanel
  end
  object P29505: TPanel
  end
  object P29506: TPanel
  end
  object P29507: TPanel
  end
  object P29508: TPanel
  end
  object P29509: TPanel
  end
  object P29510: TPanel
  end
  object P29511: TPanel
  end
  object P29512: TPanel
  end
  object P29513: TPanel
  end
  object P29514: TPanel
  end
  object P29515: TPanel
  end
  object P29516: TPanel
  end
  object P29517: TPanel
  end
  object P29518: TPanel
  end
  object P29519: TPanel
  end
  object P29520: TPanel
  end
  object P29521: TPanel
  end
  object P29522: TPanel
  end
  object P29523: TPanel
  end
  object P29524: TPanel
  end
  object P29525: TPanel
  end
  object P29526: TPanel
  end
  object P29527: TPanel
  end
  object P29528: TPanel
  end
  object P29529: TPanel
  end
  object P29530: TPanel
  end
  object P29531: TPanel
  end
  object P29532: TPanel
  end
  object P29533: TPanel
  end
  object P29534: TPanel
  end
  object P29535: TPanel
  end
  object P29536: TPanel
  end
  object P29537: TPanel
  end
  object P29538: TPanel
  end
  object P29539: TPanel
  end
  object P29540: TPanel
  end
  object P29541: TPanel
  end
  object P29542: TPanel
  end
  object P29543: TPanel
  end
  object P29544: TPanel
  end
  object P29545: TPanel
  end
  object P29546: TPanel
  end
  object P29547: TPanel
  end
  object P29548: TPanel
  end
  object P29549: TPanel
  end
  object P29550: TPanel
  end
  object P29551: TPanel
  end
  object P29552: TPanel
  end
  object P29553: TPanel
  end
  object P29554: TPanel
  end
  object P29555: TPanel
  end
  object P29556: TPanel
  end
  object P29557: TPanel
  end
  object P29558: TPanel
  end
  object P29559: TPanel
  end
  object P29560: TPanel
  end
  object P29561: TPanel
  end
  object P29562: TPanel
  end
  object P29563: TPanel
  end
  object P29564: TPanel
  end
  object P29565: TPanel
  end
  object P29566: TPanel
  end
  object P29567: TPanel
  end
  object P29568: TPanel
  end
  object P29569: TPanel
  end
  object P29570: TPanel
  end
  object P29571: TPanel
  end
  object P29572: TPanel
  end
  object P29573: TPanel
  end
  object P29574: TPanel
  end
  object P29575: TPanel
  end
  object P29576: TPanel
  end
  object P29577: TPanel
  end
  object P29578: TPanel
  end
  object P29579: TPanel
  end
  object P29580: TPanel
  end
  object P29581: TPanel
  end
  object P29582: TPanel
  end
  object P29583: TPanel
  end
  object P29584: TPanel
  end
  object P29585: TPanel
  end
  object P29586: TPanel
  end
  object P29587: TPanel
  end
  object P29588: TPanel
  end
  object P29589: TPanel
  end
  object P29590: TPanel
  end
  object P29591: TPanel
  end
  object P29592: TPanel
  end
  object P29593: TPanel
  end
  object P29594: TPanel
  end
  object P29595: TPanel
  end
  object P29596: TPanel
  end
  object P29597: TPanel
  end
  object P29598: TPanel
  end
  object P29599: TPanel
  end
  object P29600: TPanel
  end
  object P29601: TPanel
  end
  object P29602: TPanel
  end
  object P29603: TPanel
  end
  object P29604: TPanel
  end
  object P29605: TPanel
  end
  object P29606: TPanel
  end
  object P29607: TPanel
  end
  object P29608: TPanel
  end
  object P29609: TPanel
  end
  object P29610: TPanel
  end
  object P29611: TPanel
  end
  object P29612: TPanel
  end
  object P29613: TPanel
  end
  object P29614: TPanel
  end
  object P29615: TPanel
  end
  object P29616: TPanel
  end
  object P29617: TPanel
  end
  object P29618: TPanel
  end
  object P29619: TPanel
  end
  object P29620: TPanel
  end
  object P29621: TPanel
  end
  object P29622: TPanel
  end
  object P29623: TPanel
  end
  object P29624: TPanel
  end
  object P29625: TPanel
  end
  object P29626: TPanel
  end
  object P29627: TPanel
  end
  object P29628: TPanel
  end
  object P29629: TPanel
  end
  object P29630: TPanel
  end
  object P29631: TPanel
  end
  object P29632: TPanel
  end
  object P29633: TPanel
  end
  object P29634: TPanel
  end
  object P29635: TPanel
  end
  object P29636: TPanel
  end
  object P29637: TPanel
  end
  object P29638: TPanel
  end
  object P29639: TPanel
  end
  object P29640: TPanel
  end
  object P29641: TPanel
  end
  object P29642: TPanel
  end
  object P29643: TPanel
  end
  object P29644: TPanel
  end
  object P29645: TPanel
  end
  object P29646: TPanel
  end
  object P29647: TPanel
  end
  object P29648: TPanel
  end
  object P29649: TPanel
  end
  object P29650: TPanel
  end
  object P29651: TPanel
  end
  object P29652: TPanel
  end
  object P29653: TPanel
  end
  object P29654: TPanel
  end
  object P29655: TPanel
  end
  object P29656: TPanel
  end
  object P29657: TPanel
  end
  object P29658: TPanel
  end
  object P29659: TPanel
  end
  object P29660: TPanel
  end
  object P29661: TPanel
  end
  object P29662: TPanel
  end
  object P29663: TPanel
  end
  object P29664: TPanel
  end
  object P29665: TPanel
  end
  object P29666: TPanel
  end
  object P29667: TPanel
  end
  object P29668: TPanel
  end
  object P29669: TPanel
  end
  object P29670: TPanel
  end
  object P29671: TPanel
  end
  object P29672: TPanel
  end
  object P29673: TPanel
  end
  object P29674: TPanel
  end
  object P29675: TPanel
  end
  object P29676: TPanel
  end
  object P29677: TPanel
  end
  object P29678: TPanel
  end
  object P29679: TPanel
  end
  object P29680: TPanel
  end
  object P29681: TPanel
  end
  object P29682: TPanel
  end
  object P29683: TPanel
  end
  object P29684: TPanel
  end
  object P29685: TPanel
  end
  object P29686: TPanel
  end
  object P29687: TPanel
  end
  object P29688: TPanel
  end
  object P29689: TPanel
  end
  object P29690: TPanel
  end
  object P29691: TPanel
  end
  object P29692: TPanel
  end
  object P29693: TPanel
  end
  object P29694: TPanel
  end
  object P29695: TPanel
  end
  object P29696: TPanel
  end
  object P29697: TPanel
  end
  object P29698: TPanel
  end
  object P29699: TPanel
  end
  object P29700: TPanel
  end
  object P29701: TPanel
  end
  object P29702: TPanel
  end
  object P29703: TPanel
  end
  object P29704: TPanel
  end
  object P29705: TPanel
  end
  object P29706: TPanel
  end
  object P29707: TPanel
  end
  object P29708: TPanel
  end
  object P29709: TPanel
  end
  object P29710: TPanel
  end
  object P29711: TPanel
  end
  object P29712: TPanel
  end
  object P29713: TPanel
  end
  object P29714: TPanel
  end
  object P29715: TPanel
  end
  object P29716: TPanel
  end
  object P29717: TPanel
  end
  object P29718: TPanel
  end
  object P29719: TPanel
  end
  object P29720: TPanel
  end
  object P29721: TPanel
  end
  object P29722: TPanel
  end
  object P29723: TPanel
  end
  object P29724: TPanel
  end
  object P29725: TPanel
  end
  object P29726: TPanel
  end
  object P29727: TPanel
  end
  object P29728: TPanel
  end
  object P29729: TPanel
  end
  object P29730: TPanel
  end
  object P29731: TPanel
  end
  object P29732: TPanel
  end
  object P29733: TPanel
  end
  object P29734: TPanel
  end
  object P29735: TPanel
  end
  object P29736: TPanel
  end
  object P29737: TPanel
  end
  object P29738: TPanel
  end
  object P29739: TPanel
  end
  object P29740: TPanel
  end
  object P29741: TPanel
  end
  object P29742: TPanel
  end
  object P29743: TPanel
  end
  object P29744: TPanel
  end
  object P29745: TPanel
  end
  object P29746: TPanel
  end
  object P29747: TPanel
  end
  object P29748: TPanel
  end
  object P29749: TPanel
  end
  object P29750: TPanel
  end
  object P29751: TPanel
  end
  object P29752: TPanel
  end
  object P29753: TPanel
  end
  object P29754: TPanel
  end
  object P29755: TPanel
  end
  object P29756: TPanel
  end
  object P29757: TPanel
  end
  object P29758: TPanel
  end
  object P29759: TPanel
  end
  object P29760: TPanel
  end
  object P29761: TPanel
  end
  object P29762: TPanel
  end
  object P29763: TPanel
  end
  object P29764: TPanel
  end
  object P29765: TPanel
  end
  object P29766: TPanel
  end
  object P29767: TPanel
  end
  object P29768: TPanel
  end
  object P29769: TPanel
  end
  object P29770: TPanel
  end
  object P29771: TPanel
  end
  object P29772: TPanel
  end
  object P29773: TPanel
  end
  object P29774: TPanel
  end
  object P29775: TPanel
  end
  object P29776: TPanel
  end
  object P29777: TPanel
  end
  object P29778: TPanel
  end
  object P29779: TPanel
  end
  object P29780: TPanel
  end
  object P29781: TPanel
  end
  object P29782: TPanel
  end
  object P29783: TPanel
  end
  object P29784: TPanel
  end
  object P29785: TPanel
  end
  object P29786: TPanel
  end
  object P29787: TPanel
  end
  object P29788: TPanel
  end
  object P29789: TPanel
  end
  object P29790: TPanel
  end
  object P29791: TPanel
  end
  object P29792: TPanel
  end
  object P29793: TPanel
  end
  object P29794: TPanel
  end
  object P29795: TPanel
  end
  object P29796: TPanel
  end
  object P29797: TPanel
  end
  object P29798: TPanel
  end
  object P29799: TPanel
  end
  object P29800: TPanel
  end
  object P29801: TPanel
  end
  object P29802: TPanel
  end
  object P29803: TPanel
  end
  object P29804: TPanel
  end
  object P29805: TPanel
  end
  object P29806: TPanel
  end
  object P29807: TPanel
  end
  object P29808: TPanel
  end
  object P29809: TPanel
  end
  object P29810: TPanel
  end
  object P29811: TPanel
  end
  object P29812: TPanel
  end
  object P29813: TPanel
  end
  object P29814: TPanel
  end
  object P29815: TPanel
  end
  object P29816: TPanel
  end
  object P29817: TPanel
  end
  object P29818: TPanel
  end
  object P29819: TPanel
  end
  object P29820: TPanel
  end
  object P29821: TPanel
  end
  object P29822: TPanel
  end
  object P29823: TPanel
  end
  object P29824: TPanel
  end
  object P29825: TPanel
  end
  object P29826: TPanel
  end
  object P29827: TPanel
  end
  object P29828: TPanel
  end
  object P29829: TPanel
  end
  object P29830: TPanel
  end
  object P29831: TPanel
  end
  object P29832: TPanel
  end
  object P29833: TPanel
  end
  object P29834: TPanel
  end
  object P29835: TPanel
  end
  object P29836: TPanel
  end
  object P29837: TPanel
  end
  object P29838: TPanel
  end
  object P29839: TPanel
  end
  object P29840: TPanel
  end
  object P29841: TPanel
  end
  object P29842: TPanel
  end
  object P29843: TPanel
  end
  object P29844: TPanel
  end
  object P29845: TPanel
  end
  object P29846: TPanel
  end
  object P29847: TPanel
  end
  object P29848: TPanel
  end
  object P29849: TPanel
  end
  object P29850: TPanel
  end
  object P29851: TPanel
  end
  object P29852: TPanel
  end
  object P29853: TPanel
  end
  object P29854: TPanel
  end
  object P29855: TPanel
  end
  object P29856: TPanel
  end
  object P29857: TPanel
  end
  object P29858: TPanel
  end
  object P29859: TPanel
  end
  object P29860: TPanel
  end
  object P29861: TPanel
  end
  object P29862: TPanel
  end
  object P29863: TPanel
  end
  object P29864: TPanel
  end
  object P29865: TPanel
  end
  object P29866: TPanel
  end
  object P29867: TPanel
  end
  object P29868: TPanel
  end
  object P29869: TPanel
  end
  object P29870: TPanel
  end
  object P29871: TPanel
  end
  object P29872: TPanel
  end
  object P29873: TPanel
  end
  object P29874: TPanel
  end
  object P29875: TPanel
  end
  object P29876: TPanel
  end
  object P29877: TPanel
  end
  object P29878: TPanel
  end
  object P29879: TPanel
  end
  object P29880: TPanel
  end
  object P29881: TPanel
  end
  object P29882: TPanel
  end
  object P29883: TPanel
  end
  object P29884: TPanel
  end
  object P29885: TPanel
  end
  object P29886: TPanel
  end
  object P29887: TPanel
  end
  object P29888: TPanel
  end
  object P29889: TPanel
  end
  object P29890: TPanel
  end
  object P29891: TPanel
  end
  object P29892: TPanel
  end
  object P29893: TPanel
  end
  object P29894: TPanel
  end
  object P29895: TPanel
  end
  object P29896: TPanel
  end
  object P29897: TPanel
  end
  object P29898: TPanel
  end
  object P29899: TPanel
  end
  object P29900: TPanel
  end
  object P29901: TPanel
  end
  object P29902: TPanel
  end
  object P29903: TPanel
  end
  object P29904: TPanel
  end
  object P29905: TPanel
  end
  object P29906: TPanel
  end
  object P29907: TPanel
  end
  object P29908: TPanel
  end
  object P29909: TPanel
  end
  object P29910: TPanel
  end
  object P29911: TPanel
  end
  object P29912: TPanel
  end
  object P29913: TPanel
  end
  object P29914: TPanel
  end
  object P29915: TPanel
  end
  object P29916: TPanel
  end
  object P29917: TPanel
  end
  object P29918: TPanel
  end
  object P29919: TPanel
  end
  object P29920: TPanel
  end
  object P29921: TPanel
  end
  object P29922: TPanel
  end
  object P29923: TPanel
  end
  object P29924: TPanel
  end
  object P29925: TPanel
  end
  object P29926: TPanel
  end
  object P29927: TPanel
  end
  object P29928: TPanel
  end
  object P29929: TPanel
  end
  object P29930: TPanel
  end
  object P29931: TPanel
  end
  object P29932: TPanel
  end
  object P29933: TPanel
  end
  object P29934: TPanel
  end
  object P29935: TPanel
  end
  object P29936: TPanel
  end
  object P29937: TPanel
  end
  object P29938: TPanel
  end
  object P29939: TPanel
  end
  object P29940: TPanel
  end
  object P29941: TPanel
  end
  object P29942: TPanel
  end
  object P29943: TPanel
  end
  object P29944: TPanel
  end
  object P29945: TPanel
  end
  object P29946: TPanel
  end
  object P29947: TPanel
  end
  object P29948: TPanel
  end
  object P29949: TPanel
  end
  object P29950: TPanel
  end
  object P29951: TPanel
  end
  object P29952: TPanel
  end
  object P29953: TPanel
  end
  object P29954: TPanel
  end
  object P29955: TPanel
  end
  object P29956: TPanel
  end
  object P29957: TPanel
  end
  object P29958: TPanel
  end
  object P29959: TPanel
  end
  object P29960: TPanel
  end
  object P29961: TPanel
  end
  object P29962: TPanel
  end
  object P29963: TPanel
  end
  object P29964: TPanel
  end
  object P29965: TPanel
  end
  object P29966: TPanel
  end
  object P29967: TPanel
  end
  object P29968: TPanel
  end
  object P29969: TPanel
  end
  object P29970: TPanel
  end
  object P29971: TPanel
  end
  object P29972: TPanel
  end
  object P29973: TPanel
  end
  object P29974: TPanel
  end
  object P29975: TPanel
  end
  object P29976: TPanel
  end
  object P29977: TPanel
  end
  object P29978: TPanel
  end
  object P29979: TPanel
  end
  object P29980: TPanel
  end
  object P29981: TPanel
  end
  object P29982: TPanel
  end
  object P29983: TPanel
  end
  object P29984: TPanel
  end
  object P29985: TPanel
  end
  object P29986: TPanel
  end
  object P29987: TPanel
  end
  object P29988: TPanel
  end
  object P29989: TPanel
  end
  object P29990: TPanel
  end
  object P29991: TPanel
  end
  object P29992: TPanel
  end
  object P29993: TPanel
  end
  object P29994: TPanel
  end
  object P29995: TPanel
  end
  object P29996: TPanel
  end
  object P29997: TPanel
  end
  object P29998: TPanel
  end
  object P29999: TPanel
  end
end
